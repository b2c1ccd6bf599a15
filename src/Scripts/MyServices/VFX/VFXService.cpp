/*
 * Accepts a request for an effect and leaves the scene unchanged.
 */
#include "Scripts/MyServices/VFX/VFXService.h"

void VFXService::SpawnVFX(VFXType, engine::Vector3, engine::Quaternion) {}
