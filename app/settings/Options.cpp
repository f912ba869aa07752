/*
 * Keeps a single set of options for the whole program, created at the first call of Options and
 * handed out by reference, so a change made through it is seen by all callers.
 */
#include "app/settings/Options.h"

TOptions& Options()
{
    static TOptions options;
    return options;
}

void LoadOptions(const TProfile& settings)
{
    Options() = {
        .UseActualCharacters = UseActualCharactersSwitch.Read(settings),
        .NewlineAfterTitle = NewlineAfterTitleSwitch.Read(settings),
        .LowerCaseTags = LowerCaseTagsSwitch.Read(settings),
        .ForceHTMLExt = ForceHtmlExtSwitch.Read(settings),
        .NeverUseCENTER = NeverUseCenterSwitch.Read(settings),
    };
}
