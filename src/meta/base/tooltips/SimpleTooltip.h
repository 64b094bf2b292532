/*
 * Binds a tooltip template to one data type: data arrives as the general base type, is checked and
 * cast once, and is then kept typed for subclasses. Null data is accepted too, which leaves the
 * context name and id empty.
 */
#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

/// A tooltip that shows data of type `T`.
template <class T>
class SimpleTooltip : public TooltipTemplate {
public:
    static void Describe(TypeBuilder<SimpleTooltip>& type) { type.template Base<TooltipTemplate>(); }

    std::string ContextName() const override { return TooltipData ? TooltipData->ContextName : std::string(); }
    std::string TooltipId() const override { return TooltipData ? TooltipData->Id : std::string(); }
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override { return !data || data.As<T>(); }
    void Initialize(Shared<Tarnox::TooltipData> data) override {
        if (!Accepts(data))
            throw ArgumentException("The tooltip " + Name() + " cannot show this kind of data");
        // Stored before the hook runs, so an override of OnInitialize can already use the member.
        // Both may be null.
        TooltipData = data.As<T>();
        OnInitialize(TooltipData);
    }

    Shared<T> TooltipData;

protected:
    virtual void OnInitialize(const Shared<T>&) {}
};

} // namespace VORN::Tarnox
