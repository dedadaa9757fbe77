#pragma once
// The record of the global checks of the structure, TdatiStruCA, kept in the
// working file NomeFileTmp + ".CtrlStru": written by the global checks, read
// back by the member checks that depend on the structural type (the walls of
// a dual system) and by the result windows.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace checks {

using TVetSingle = std::vector<float>;
using TVetDouble = std::vector<double>;
using TVetBoolean = std::vector<bool>;
using TMatSingle = std::vector<TVetSingle>;
using TMatBoolean = std::vector<TVetBoolean>;

inline constexpr int32_t VersioneCtrlStru = 3;
inline constexpr const char* SuffissoCtrlStru = ".CtrlStru";

struct TdatiRegPianta {
    vantor::TVetPointS DK, DM;
    TVetBoolean DK_Esito_X, DM_Esito_X, DK_Esito_Y, DM_Esito_Y;
    float RappR = 0;
    float LrifX = 0, LrifY = 0;
    std::array<bool, 4> Esito{};
    vantor::TVetPointS Sporg_Rientri;
    TVetSingle AreePiani;
    TMatSingle AreeRientranze, PercRientranze;
    TMatBoolean RI_Esito;
    bool EsitoGen = false;
    bool operator==(const TdatiRegPianta&) const = default;
};

struct TdatiRegAltezza {
    TVetSingle VarMasse, VarRigX, VarRigY;
    TVetDouble ResEff, ResRichX, ResRichY;
    TVetSingle RappConf;
    TVetBoolean EsitoMasse, EsitoRigX, EsitoRigY;
    TVetSingle LrifX, LrifY;
    TMatSingle Rientri;
    std::array<bool, 4> Esito{};
    bool EsitoGen = false;
    // Storey i (entry i >= 1) has no stiffness in X or Y: under the
    // seismic action it showed no drift, or carried no shear. Its
    // comparisons with the storeys beside it are not made (a ratio to or
    // from nothing would read as a fall or a rise of 100%): the storey is
    // named to the user instead.
    TVetBoolean SenzaRigX, SenzaRigY;
    // Walls left out of their storey's resistance because the results lack
    // their plate group's node rows (their axial force would be a zero never
    // computed): {storey, wall, plate group}, named to the user.
    std::vector<std::array<int32_t, 3>> PareteSenzaRighe;
    bool operator==(const TdatiRegAltezza&) const = default;
};

// Structural type codes.
enum class TTipoStrutturaCA : uint8_t {
    PendoloInverso = 0,
    TorsionalmenteDeformabile = 1,
    Pareti = 2,
    Mista = 3,
    Telaio = 4,
    NonAnalizzabile = 255,
};

struct TdatiTipoStruCA {
    TVetDouble ResO_pil, ResV_pil, ResO_par, ResV_par;
    TVetDouble RigXPiano, RigYPiano, Jr;
    TVetSingle r, Ls, Rapp;
    uint8_t Def = 0;
    TVetBoolean Esito_Tors;
    TVetDouble MassePiano;
    double Mup = 0, Mtot = 0;
    float rapp_pend = 0;
    TVetBoolean Esito;
    uint8_t Tipo = 0;
    bool operator==(const TdatiTipoStruCA&) const = default;
};

struct TdatiEffImperf {
    TVetDouble Hedx, Hedy, Qedx, Qedy, RisImpX, RisImpY;
    bool Esito = false;
    bool operator==(const TdatiEffImperf&) const = default;
};

struct TdatiTeta {
    TVetDouble P, Vx, Vy, dx, dy, H, TetaX, TetaY;
    uint8_t Code = 0;
    bool Esito = false;
    bool operator==(const TdatiTeta&) const = default;
};

struct TdatiStruCA {
    int32_t Versione = 0;
    TdatiRegPianta RegPia;
    TdatiRegAltezza RegAlt;
    TdatiTipoStruCA StruCA;
    TdatiEffImperf DatiImp;
    TdatiTeta DatiTeta;
    bool esito = false;

    // Writes the record (replacing the file). Errors of the file system are
    // thrown as vantor::EMovra with the file's name.
    void Salva(const std::filesystem::path& nome) const;
    // Reads the record. A missing file gives Versione 0 and leaves the rest
    // untouched. A file that is cut short, holds a count larger than its
    // remaining bytes, or a version this program does not write is not
    // shown half read: the record is cleared with Versione 0, so that the
    // caller computes it again.
    void Legge(const std::filesystem::path& nome);
    bool operator==(const TdatiStruCA&) const = default;
};

} // namespace checks
