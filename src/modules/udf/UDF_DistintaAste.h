#pragma once
// The bill of the steel and timber members of the joint model, written in
// place of the structural-steel bill once joints are designed: the members
// as the fabricator cuts them, between the joint model's nodes less the end
// pieces the joints take, a beam line split at nodes the joint model added
// billed as one piece, storey by storey ("Contabilità Acciaio-Legno").
//
// Rows per storey (from the foundation up): the lattice girders, the beam
// lines and the column runs, each block by section type, then the storey's
// summary by type; a final table of the whole structure. Lengths in cm,
// unit weights in daN/m, weights in daN (weight = unit weight x clear
// length / 100).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modules/udf/UDF_TravatureReticolariModello.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"

namespace drawings::quantities {
class TContabilita;
}

namespace udf {

inline constexpr const char* TitoloDistintaAste = "Contabilità Acciaio-Legno";

// The blocks of a storey's table, in their order.
enum class TBloccoDistinta { Travature, Travi, Pilastri };
const char* NomeBloccoDistinta(TBloccoDistinta b);

// One row: a lattice girder, a beam line or a column run. `Nodi` the
// joint model's node numbers along it (a girder: its two ends in the
// building model), `Fili` their fixed lines ("A" a node the joint model
// added, or off every fixed line; a column run only its first node's).
// No unit weight (and so no weight) for a type whose weight is not known.
struct TRigaDistintaAste {
    int Piano = 0;
    TBloccoDistinta Blocco = TBloccoDistinta::Travi;
    int Tipo = 0;
    std::vector<int32_t> Aste;
    std::string Nodi, Fili;
    std::optional<double> PesoUnitario;
    double Luce = 0;
    std::optional<double> Peso;
};

// The clear length of a member (cm): its nodes' distance less both end pieces.
double LuceNettaAsta(const TUdf_Dati& d, int32_t asta);
// The unit weight (daN/m) of section type q: its area (a steel type named
// after a profile of the steel-profile catalogue: the profile's, twice for
// two coupled profiles; any other from its outline) by the unit weight of
// its steel or timber (daN/m³) in the model's materials; none without the
// model, for a profile the catalogue lacks or a material of no unit weight.
std::optional<double> PesoUnitarioTipoDistinta(const TUdf_Dati& d, int q);

// The rows in the document's order. A lattice girder's weight is its
// record's (`travature`, matched by the building-model member's end
// storeys and nodes) when that is above 0, else its members' by unit
// weight. A line of more than 50 members is a range error.
std::vector<TRigaDistintaAste> RigheDistintaAste(const TUdf_Dati& d,
                                                 const std::vector<TUdf_Dati_DatiTravature>& travature = {});

const char* NomeConnettoreDistinta(progettisti::TConnettoreLegno c);

// The plates, angles, bolts and welds of the steel joints designed, as
// their designers give them (each registered joint designed again on its
// stored record, nothing written), alike ones counted together: plates by
// name, grade, thickness and outline, angles by section, grade and
// length, bolts and anchors by class, diameter and length, welds by kind
// and throat (metres). Weights in kg (7850 kg/m³). A joint that does not
// come out designed again as it was stored is not weighed as the other
// joint its data now give: what its record holds of its design (a base's
// plate and anchors) is billed as stored and the rest named, any other
// named "non riprogettabile". `NonComputate` names each joint, or part of
// one, not counted: those, and a part whose sizes its designer does not
// give.
struct TPiastreDistinta {
    std::string Nome, Acciaio, Dimensioni;
    double Spessore = 0, PesoUnitario = 0;
    int Numero = 0;
    double Peso() const { return PesoUnitario * Numero; }
};
struct TAngolariDistinta {
    std::string Nome, Acciaio;
    double Lunghezza = 0, PesoUnitario = 0;
    int Numero = 0;
    double Peso() const { return PesoUnitario * Numero; }
};
struct TBulloniDistinta {
    bool Tirafondi = false;
    std::string Classe;
    int Diametro = 0;
    double Lunghezza = 0; // mm, 0: not known
    int Numero = 0;
};
struct TSaldatureDistinta {
    bool PienaPenetrazione = false;
    double Gola = 0, Lunghezza = 0; // mm, m
};
struct TPartiDistinta {
    std::vector<TPiastreDistinta> Piastre;
    std::vector<TAngolariDistinta> Angolari;
    std::vector<TBulloniDistinta> Bulloni;
    std::vector<TSaldatureDistinta> Saldature;
    std::vector<std::string> NonComputate;
    int Unioni = 0;
};
TPartiDistinta PartiUnioniDistinta(const TUdf_Dati& d);
// Adds one joint's parts to the bill's rows (what `PartiUnioniDistinta`
// does for each joint).
void AggiungiPartiDistinta(TPartiDistinta& r, const progettisti::TPartiUnione& p);

// The steel of the timber joints designed (the designer's data kept in the
// working folder), from their stored layouts: plates, bolts, anchors and
// welds as the steel joints' parts (`Parti`), dowels and screws by kind,
// diameter (mm), fu,k (N/mm²) and length (mm). Each joint's own group,
// its support's side and its braces' groups, each shoe or bearing and
// each joint's plate on concrete (designed again on its kept data; one
// that does not come out holding is named in `NonComputate`, not
// weighed). A joint only listed, or kept by an older program without
// saying whether it was designed, counts nothing. With the joint model
// (`modello`) a plate carrying braces' groups is weighed once, by the
// outline the node's sheet draws (`SagomaPiastraNodoLegno`; the plate
// running on through a column into the other beam with that beam's
// groups), and a plate kept without where its force is taken gets that
// distance from the model, as the designer's window does on reopening.
// A timber column's dowels through a beam's plate slotted into it (kinds
// UNI_UdfLE_01, _14) go on that outline too, and the plate through the
// column into two beams holds one set of them. Groups sharing a plate
// whose outline cannot be built are weighed a rectangle each, their rows
// named with `TestoPiastraPerGruppi` (neither the plate's weight nor a
// bound of it). Nothing without the data; false with the Italian message for data that
// cannot be read, and for a plate whose length past its member's end is
// not known (the joint named): a bill leaving that steel out would be
// wrong.
struct TConnettoriDistinta {
    progettisti::TConnettoreLegno Connettore = progettisti::TConnettoreLegno::Spinotto;
    double d = 0, fuk = 0, Lunghezza = 0;
    int Numero = 0;
};
struct TDistintaUnioniLegno {
    TPartiDistinta Parti;
    std::vector<TConnettoriDistinta> Connettori;
};
extern const char* const TestoPiastraPerGruppi;
bool PartiUnioniLegnoDistinta(const std::filesystem::path& cartellaLavoro, TDistintaUnioniLegno& r,
                              std::string& errore, const TUdf_Dati* modello = nullptr);

// Writes the bill through `c` (its file from the working base, the
// document shown when `visualizza`), the steel joints' parts and the
// timber joints' steel after the structure's table; false when the document cannot be opened
// (nothing written) or the joint model has no building model.
bool DistintaAste(const TUdf_Dati& d, drawings::quantities::TContabilita& c, bool visualizza,
                  const std::vector<TUdf_Dati_DatiTravature>& travature = {});

// The notes under the bill: its rules, the rules of the steel joints'
// parts and of the timber joints' steel.
extern const char* const NotaDistintaAste;
extern const char* const NotaDistintaAsteUnioni;
extern const char* const NotaPartiUnioni;

} // namespace udf
