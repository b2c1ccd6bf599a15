/*
 * Gives three fieldless types JSON conversions, so that configs containing them can be read and
 * written.
 */
#pragma once
#include "Scripts/Configs/ConfigJson.h"

// Configuration assets without fields.
struct PostProcessingConfig {};
DEFINE_EMPTY_CONFIG_RECORD(PostProcessingConfig)

struct LevelConfig {};
DEFINE_EMPTY_CONFIG_RECORD(LevelConfig)

struct LevelAIConfig {};
DEFINE_EMPTY_CONFIG_RECORD(LevelAIConfig)
