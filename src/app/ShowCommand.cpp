#include "ShowCommand.h"

ShowCommand startupShowCommand()
{
    return ShowCommand::Normal;
}
