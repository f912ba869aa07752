/*
 * Gathers the menus, context menu and speed bars into one layout, and passes CustomButton as a
 * function that makes a command from a number.
 */
#include "app/commands/ProgramLayout.h"

#include "app/commands/MarkupCommands.h"

TFormLayout ProgramLayout()
{
    return {.menus = {FileMenu(), EditMenu(), ElementMenu(), FlowMenu(), ListMenu(), LinkMenu(), EntityMenu(),
                      FontMenu(), StyleMenu(), OptionsMenu(), WindowMenu(), HelpMenu()},
            .contextMenu = ContextMenu(),
            .speedBars = SpeedBars(),
            .customButton = CustomButton};
}
