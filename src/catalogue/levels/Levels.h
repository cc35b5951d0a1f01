/*
 * Declares the functions that build the game's levels, numbered 01 to 31. Each takes no argument
 * and returns a complete LevelRecord by value, so a caller needs only this header. A new level
 * needs its declaration here as well as its definition.
 */
#pragma once

#include "catalogue/LevelRecord.h"

/// One function a level, each in a file of its own.
namespace orvanta::levels {

LevelRecord level01();
LevelRecord level02();
LevelRecord level03();
LevelRecord level04();
LevelRecord level05();
LevelRecord level06();
LevelRecord level07();
LevelRecord level08();
LevelRecord level09();
LevelRecord level10();
LevelRecord level11();
LevelRecord level12();
LevelRecord level13();
LevelRecord level14();
LevelRecord level15();
LevelRecord level16();
LevelRecord level17();
LevelRecord level18();
LevelRecord level19();
LevelRecord level20();
LevelRecord level21();
LevelRecord level22();
LevelRecord level23();
LevelRecord level24();
LevelRecord level25();
LevelRecord level26();
LevelRecord level27();
LevelRecord level28();
LevelRecord level29();
LevelRecord level30();
LevelRecord level31();

}  // namespace orvanta::levels
