// Factory look-up with the placeholder as the fallback.
#include "shell/windows/FormRegistry.h"

#include "shell/windows/PlaceholderForm.h"

namespace orlex::shell {

QWidget* FormRegistry::create(const FormRequest& request) const {
    const auto found = factories_.constFind(request.name.toLower());
    if (found != factories_.constEnd()) return (*found)(request);
    return new PlaceholderForm(request.name);
}

}  // namespace orlex::shell
