#pragma once

#include <string>

namespace VORN::Platform {

/// The parts of the device's locale (`Device::Locale()`) one by one, as a phone's locale bridge gives them. Each
/// throws FormatException when its part is not well formed: a language of two or three letters, a region of two
/// letters or three digits. For any thread.
namespace LocaleBridge {

std::string LanguageId(); ///< "pt_BR", or "pt" without a region.
std::string Language();
std::string Region(); ///< May be empty.

} // namespace LocaleBridge

} // namespace VORN::Platform
