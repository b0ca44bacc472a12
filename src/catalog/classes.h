// The classes, as constants, and the sets of them that more than one part of the game speaks of.
#pragma once

#include "runtime/class_set.h"

namespace rebote {

#define CLASS(name, class_number) inline constexpr ClassId name{class_number};
#include "catalog/classes.def"
#undef CLASS

inline constexpr ClassSet kDecorations = ClassSet::range(O_DECO_BASICO_01, O_DECO_FANTASIA_10);
// Of the floor family, but only a picture on the back wall.
inline constexpr ClassSet kBackWalls = ClassSet::range(O_PISO_07, O_PISO_10);
inline constexpr ClassSet kFloors = ClassSet::range(O_PISO_01, O_C_PISO_10) - kBackWalls;
inline constexpr ClassSet kPads = ClassSet::range(O_SALTO_NORMAL, O_SALTO_OBLIGATORIO_ABAJO);
inline constexpr ClassSet kOrbs = ClassSet::range(O_ORBE_AMARILLO, O_ORBE_NEGRO);
inline constexpr ClassSet kHazards = ClassSet::range(O_ENEMIGO_01, O_ENEMIGO_15);
inline constexpr ClassSet kFormPortals = ClassSet::range(C_BALL, C_ARANA);
inline constexpr ClassSet kSpeedPortals = ClassSet::range(O_VELOCIDAD_XMITAD, O_VELOCIDAD_X4);
inline constexpr ClassSet kMarkers = ClassSet::range(O_VACIO_01, O_VACIO_30) - O_VACIO_27;
inline constexpr ClassSet kSceneTriggers = ClassSet::range(O_TEMA_ROJO, O_EFECTO_005) |
                                           ClassSet::range(O_ROTACION_90, O_ROTACION_CONTINUA) |
                                           ClassSet::range(O_RESPLANDOR, O_RESPLADOR_X3);
// The remover, the appearance object and the teleport axes.
inline constexpr ClassSet kStageDoors = ClassSet::range(O_DESTRUYE_PERSONAJE, O_TELEPORT_EJE_Y);

// All that travels with the level.
inline constexpr ClassSet kScrollSet = kDecorations | kBackWalls | kFloors | kPads | kOrbs | kHazards |
                                       kFormPortals | kSpeedPortals | kMarkers | kSceneTriggers |
                                       kStageDoors | O_VACIO_27 | O_BOLAS_APRETAR;
static_assert(kScrollSet.size() == 190);

// The pieces whose colour follows the level's theme.
inline constexpr ClassSet kTintedPieces =
    ClassSet::range(O_DECO_BASICO_03, O_DECO_BASICO_05) | ClassSet::range(O_DECO_RARO_01, O_DECO_RARO_05) |
    ClassSet{O_DECO_RARO_09, O_DECO_RARO_10, O_DECO_OSCURO_10} |
    (kFloors - ClassSet{O_PISO_04, O_C_PISO_10}) |
    (kHazards - ClassSet::range(O_ENEMIGO_05, O_ENEMIGO_08) - ClassSet{O_ENEMIGO_03, O_ENEMIGO_11});
static_assert(kTintedPieces.size() == 34);

inline constexpr ClassSet kSpiders = {O_ARA_A, O_ANTIARA_A};
// The forms with no behaviour at all.
inline constexpr ClassSet kInertForms = {O_CUBE, O_TRIGGER, O_PLEX};
// The forms that portals answer.
inline constexpr ClassSet kForms =
    ClassSet::range(O_BALL, O_ANTINAVE) | ClassSet{O_EYES, TELEP, O_STAR} | kInertForms | kSpiders;
static_assert(kForms.size() == 30);
// The forms that coins and most scene triggers answer.
inline constexpr ClassSet kCommonForms = kForms - kInertForms - O_STAR;

inline constexpr ClassSet kHoldStates = ClassSet::range(O_NEGRO_BALL, O_NEGRO_MINI_ANTIBALL);
inline constexpr ClassSet kBallHoldStates =
    kHoldStates - ClassSet{O_NEGRO_BALL_GRAVITY, O_NEGRO_ANTIBALL_GRAVITY};

inline constexpr ClassSet kFinishLines = ClassSet::range(LVL_01_GG, LVL_16_GG);
inline constexpr ClassSet kLevelMusicObjects = ClassSet::range(SOUND_PRACTICE, SOUND_EXTRA_05_V1);

// The classes that open a web page. Their names are the keys of the link table.
inline constexpr ClassSet kLinkButtons = ClassSet::range(object303, YT_05) | O_MUSICA_INICIA;
static_assert(kLinkButtons.size() == 48);

}  // namespace rebote
