#pragma once
// Timber and structural-steel materials of the member checks, as their
// records keep them, and their definitions from the model's material
// records and the grade tables.
#include <cstdint>
#include <string>

#include "platform/quarnet/Qorva_tipi.h"

namespace vantor2 {
struct TMaterGenerico;
struct TClassificazioneLegno;
} // namespace vantor2

namespace checkdata {


// Timber grade code of a material record of the material editor: kind, class
// number and sub-number (both from 0), glued-laminated type flag.
int CodiceLegnoDaMateriale(int tipo, int classe, int sottoclasse, bool flagTipo);
// Steel partial factor as the steel check takes it (clamped to 1..2).
double FattoreSicurezzaAcciaio(double gamma);

// Kind, class number and sub-number of a timber material as the grade codes
// count them: 0 EN 338 softwood (C14..C50), 1 EN 338 hardwood (D30..D70),
// 2 UNI 11035 visual grades, 3 EN 1194 glulam (GL24h, GL24c .. GL36c),
// 4 user-defined, 5 EN 14080 glulam (GL20h..GL32h, then GL20c..GL32c).
struct TClasseMaterialeLegno {
    int Tipo = 4, Classe = 0, SottoClasse = 0;
    bool FlagTipo = false;  // glued-laminated
    bool operator==(const TClasseMaterialeLegno&) const = default;
};
// The model's timber records carry a name and a few values, not the codes:
// a name that is a class of the tables above, whose bending strength and
// mean modulus are the table's, gives that class; anything else (a UNI 11035
// profile included, whose values the editor copied from its tables) is
// user-defined and keeps the record's own values.
TClasseMaterialeLegno ClasseLegnoDaMateriale(const vantor2::TMaterGenerico& m, const vantor2::TClassificazioneLegno& c);

// Strength profile of a timber grade: N/mm², densities kg/m³.
struct TProfiloLegno {
    float fmk = 0, ft0k = 0, ft90k = 0, fc0k = 0, fc90k = 0, fvk = 0;
    float E0mean = 0, E005 = 0, E90mean = 0, Gmean = 0;
    float rhok = 0, rhomean = 0;
    bool operator==(const TProfiloLegno&) const = default;
};
// Timber material of the member check, kept in its 184-byte record: grade
// code 0, name ShortString[30] 1, flag 32, glulam 33, partial factor 34,
// then the twelve profile values as singles from 38, and at 86 the factor
// of the brittle mechanisms (shear, instability) when it is not GammaM (an
// existing timber of an assessment; 0 in any other record, and in those
// written before it).
struct TMaterialeLegnoVerifica {
    uint8_t Codice = 0;
    std::string Nome;
    bool Flag = false;
    bool Lamellare = false;
    float GammaM = 1.5f;
    float GammaMFragile = 0;
    TProfiloLegno Profilo;
    quarnet::WdT_MatWood Immagine() const;
    static TMaterialeLegnoVerifica DaImmagine(const quarnet::WdT_MatWood& img);
    bool operator==(const TMaterialeLegnoVerifica&) const = default;
};
// Profile and class name of a tabulated grade code; false for the codes
// without a table of ours (the UNI 11035 grades 18..35 and 44).
bool ProfiloLegnoTabellato(int codice, TProfiloLegno& p, std::string& nome);
// Text of a timber kind of TClasseMaterialeLegno: the standard, " - ", the
// kind's short name ("Utente" alone for the user's timber).
std::string DescrTipoLegno(int tipo);
// Strength class of a timber kind and class number ("C24", "GL28h"), "-"
// for the user's timber and the grades without a table of ours.
std::string descrClasseLegno_SL(int tipo, int classe);
// Timber definition of the check: a tabulated grade with its table values
// (its class name when `nome` is empty), or code 44 with `valori`. The
// partial factor is the code's (1.50 solid, 1.45 glued-laminated).
TMaterialeLegnoVerifica def_Wood(int codice, const std::string& nome, const TProfiloLegno& valori, bool flag);
// Profile of a user-defined timber from the record's fm,k, fv,k, E, G and
// unit weight (daN/cm², daN/m³); the values the record does not hold follow
// the softwood relations of EN 384 (ft,0 = 0.6 fm, fc,0 = 5 fm^0.45,
// ft,90 = min(0.6, 0.0015 ρk), fc,90 = 0.007 ρk, E0,05 = 0.67 E, E90 = E/30,
// G = E/16 when not given, ρmean = 1.2 ρk).
TProfiloLegno ProfiloLegnoDaRecord(const vantor2::TMaterGenerico& m, int numero);
// Timber material `numero` of the model as the member check and the floor
// module take it. Raises an Italian error for a record that defines nothing.
void DefinisciLegnoUnione(const vantor2::TMaterGenerico& m, const vantor2::TClassificazioneLegno& c, int numero,
                          TMaterialeLegnoVerifica& out);

// Structural steel of the member check (N/mm², kg/m³).
struct TECSteel {
    uint8_t Grado = 0;       // 32 catalogue grade, 0 user values
    std::string Nome;
    float E = 210000, Densita = 7850, fu = 0, fy = 0;
    float GammaM0 = 1.05f;
    bool operator==(const TECSteel&) const = default;
};
// Characteristic strengths of a catalogue grade (EN 10025 as tabulated by the
// Italian code, N/mm²) for thicknesses up to 40 mm and from 40 to 80 mm;
// false when the name is no such grade. Trailing quality letters (S275JR,
// S355J2, S420M) are allowed.
struct TGradoAcciaio {
    float fyk40 = 0, ftk40 = 0, fyk80 = 0, ftk80 = 0;
};
bool GradoAcciaioCatalogo(const std::string& nome, TGradoAcciaio& g);
// Grade of a structural steel record in the materials editor's tables
// (vantor2::DescrTipoAcciaioCarpenterie): a catalogue name whose fy and fu
// are the grade's, else the user entry.
int GradoAcciaioCarpenteria(const vantor2::TMaterGenerico& m);
// A catalogue grade: E 210000 N/mm², density 7850 kg/m³, γM0 1.05.
TECSteel Def_Steel(int grado, const std::string& nome, float E, float densita, float fu, float fy);
// User values: density, partial factor, then fy, fu, E.
TECSteel Def_Steel_fy(const std::string& nome, float densita, float gamma, float fy, float fu, float E);
// Structural steel `numero` of the model: a catalogue grade whose record
// still holds the grade's values, E 210000 and γ 1.05 goes through
// `Def_Steel`; any other record keeps its own values through `Def_Steel_fy`
// with its factor clamped to 1..2. Raises an Italian error for missing or
// inconsistent strengths.
void DefinisciAcciaioDaMateriale(const vantor2::TMaterGenerico& m, int numero, TECSteel& out);

} // namespace checkdata
