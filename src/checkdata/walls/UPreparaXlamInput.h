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

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/walls/UPreparaXlam.h"

namespace nubrel {
class TInputMovra;
class TDatiGen;
} // namespace nubrel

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

// Board width (mm) of the layers when the panel type gives none.
constexpr float LarghezzaLamellaXlam = 100.0f;

struct TGeometriaXlam {
    TBordo ContornoEsterno;
    std::vector<TBordo> Fori;
};

// The input that the panel check `TXelpa_Verifiche` of the cross-laminated
// panel module loads (SetClasse) before it checks every combination.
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

// Base actions of the panel check: the model's load conditions of storey
// `piano` with the partial factors and the combination coefficients of
// element group `gruppo` (2 timber).
void CoefficientiAzioniXlam(const nubrel::TInputMovra& m, int piano, int gruppo, const std::vector<int>& tipi,
                            std::vector<TAzioneBase>& azioni);
// Combinations per check kind: the kind's fixed and user combinations of the
// model; empty under assessment, where the design combinations do not apply.
std::vector<int> ConteggiCombinazioniXlam(const nubrel::TDatiGen& g, const std::vector<int>& tipi, bool valutazione);
// The combinations of every check kind, named by the kind's description,
// " Comb." and the combination's number within its kind, with their
// duration classes. With no counts each base action is checked alone.
// More than 300 combinations is a range error.
void CombinazioniAzioniXlam(const nubrel::TInputMovra& m, int piano, const std::vector<int>& tipi,
                            const std::vector<int>& conteggi, const std::vector<TAzioneBase>& azioni,
                            std::vector<TCombinazioneAsta>& comb);

// The panel as the common preparation reads it: its label, storey,
// cross-laminated type, outline (model coordinates), openings (in the
// panel's plane, from its origin), the panel's frame and its first solver
// plate (0 none).
struct TPannelloXlam {
    std::string Etichetta;
    int Piano = 0;
    int TipoXlam = 0;
    std::vector<std::array<double, 3>> Contorno;
    std::vector<std::vector<TPuntoPiano>> Fori;
    TAssiPannello Assi;
    int PrimaPiastra = 0;
};

// Fills `out` for one panel: material, laminae, preferences, actions and
// combinations, outline and openings in the panel's plane and, from `r`
// (when given), the mesh with the forces and displacements of its nodes.
// A type that is not cross-laminated is a range error.
void PreparaVerificaXlam(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TPannelloXlam& p,
                         IRisultatiPiastre* r, TXelpa_Verifiche_Input& out);

// Fills `out` for the cross-laminated wall `p` (its first piece gives the
// panel type, outline, openings and plates). `r` gives the solver's plate
// results; without it the mesh stays empty. A piece whose wall has no panel
// type of the cross-laminated kind is a range error.
void PreparaVerificaXlamParete(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                               IRisultatiPiastre* r, TXelpa_Verifiche_Input& out);
// The same for plate panel `num` of storey `piano` of the plate collection.
void PreparaVerificaXlamPlatea(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, int piano, int num,
                               IRisultatiPiastre* r, TXelpa_Verifiche_Input& out);

} // namespace checkdata
