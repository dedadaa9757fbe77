#pragma once
// Input record of the cross-laminated panel check read from the model: the
// timber and the laminae of the panel type, the service class, the check
// preferences, the base actions and combinations, the outline and openings
// of a wall in its own plane and, from the solver's plate results, the mesh
// with the forces and displacements at its nodes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/UPreparaVerificheAste.h"
#include "checkdata/UPreparaXlam.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TParete;
struct TPreferenzeVerifiche;

enum WdT_DestUSO_Xelpa : uint8_t { Xelpa_Generico = 0, Xelpa_Parete = 1, Xelpa_Solaio = 2 };

struct TXelpa_Lamina {
    float spessore = 0;  // mm
    float orditura = 0;  // degrees
    TMaterialeLegnoVerifica materiale;
    std::array<float, 8> resistenze{};
};

struct TGeometriaXlam {
    TBordoXlam ContornoEsterno;
    std::vector<TBordoXlam> Fori;
};

struct TXelpa_Verifiche_Input {
    TMaterialeLegnoVerifica mat;
    uint8_t ClasseServ = 1;
    uint8_t Normativa = 2;     // 1 Eurocode, 0 D.M. 2008, 2 otherwise
    std::string NomeElem;      // at most 20 characters
    float STA_BXY = 0;
    uint8_t STA_CalcBeta = 0;
    std::array<int32_t, 3> lim{}; // instantaneous, final net, final deflection limits
    uint8_t destUso = Xelpa_Generico;
    std::array<bool, 3> consideraResistenza{}, consideraDeformabilita{}; // rare, frequent, quasi-permanent
    std::vector<TCombinazioneAsta> comb;
    std::vector<TAzioneBase> AzBase;
    std::vector<TXelpa_Lamina> Laminato;
    float bx = 0, by = 0;
    TGeometriaXlam Geometria;
    TMeshXlam Mesh;
    bool kModImposto = false;
    float kMod = 0;
    bool gammaConImposto = true;
    float gammaCon = 0;
};

// Label "Parete Ni-Nf p.Piano" cut to 20 characters.
std::string NomeElementoXlam(const std::string& testo);

// Fills `out` for the cross-laminated wall `p` (its first piece gives the
// panel type, outline, openings and plates). `r` gives the solver's plate
// results; without it the mesh stays empty. A piece whose wall has no panel
// type of the cross-laminated kind is a range error.
void PreparaVerificaXlamParete(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                               const IRisultatiPiastre* r, TXelpa_Verifiche_Input& out);

} // namespace checkdata
