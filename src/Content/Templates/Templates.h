#pragma once

// One registration function per group of templates; GameContent::Register calls them all.
namespace Templates {
void RegisterCurtain();
} // namespace Templates
