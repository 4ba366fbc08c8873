#include "support/scoped_environment.h"

#include "platform/environment.h"

namespace {

void setOrRemove(const std::string& name, const std::optional<std::string>& value)
{
    if (value && !value->empty()) {
        platform::setEnvironmentVariable(name, *value);
    } else {
        platform::removeEnvironmentVariable(name);
    }
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, std::optional<std::string> value)
    : name_(std::move(name)), oldValue_(platform::environmentVariable(name_))
{
    setOrRemove(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    setOrRemove(name_, oldValue_);
}
