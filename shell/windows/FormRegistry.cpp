// Factory look-up with the placeholder as the fallback.
#include "shell/windows/FormRegistry.h"

#include "shell/windows/PlaceholderForm.h"

namespace orlex::shell {

QWidget* FormRegistry::create(const FormRequest& request) const {
    const auto found = factories_.constFind(request.name.toLower());
    if (found != factories_.constEnd()) {
        FormRequest served = request;
        served.environment = environment_;
        served.services = services_;
        return (*found)(served);
    }
    return new PlaceholderForm(request.name);
}

}  // namespace orlex::shell
