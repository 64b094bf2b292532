#pragma once

namespace VORN {

/// For a component on a template: called once, on the template itself, before its first pooled instance is made.
class ITemplateBehaviour {
public:
    virtual ~ITemplateBehaviour() = default;
    virtual void Initialize() = 0;
};

} // namespace VORN
