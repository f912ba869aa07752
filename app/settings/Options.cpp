#include "app/settings/Options.h"

TOptions& Options()
{
    static TOptions options;
    return options;
}

void LoadOptions(const TProfile& settings)
{
    const TOptions defaults;
    Options() = {
        .UseActualCharacters =
            settings.ReadBool("Setup", "UseActualCharacters", defaults.UseActualCharacters),
        .NewlineAfterTitle = settings.ReadBool("Setup", "NewlineAfterTitle", defaults.NewlineAfterTitle),
        .LowerCaseTags = settings.ReadBool("Setup", "LowerCaseTags", defaults.LowerCaseTags),
        .ForceHTMLExt = settings.ReadBool("Setup", "ForceHTMLExt", defaults.ForceHTMLExt),
        .NeverUseCENTER = settings.ReadBool("Setup", "NeverUseCENTER", defaults.NeverUseCENTER),
    };
}
