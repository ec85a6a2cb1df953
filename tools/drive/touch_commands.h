#pragma once

#include "drive/commands.h"

/// The commands that work the game as a player does, and tell what a player would see.
namespace drive {

void TapCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void DragCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void DownCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void MoveCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void UpCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void BackCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void UiCommand(Driver& driver, Arguments& arguments, engine::Node& answer);
void MonkeyCommand(Driver& driver, Arguments& arguments, engine::Node& answer);

}  // namespace drive
