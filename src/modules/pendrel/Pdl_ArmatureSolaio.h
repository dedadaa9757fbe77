#pragma once
// The sections of cast floors for the ultimate check and the design of
// their added bars: the strip section of a steel deck (the concrete of the
// ribs and topping, the top and rib bars, the sheet itself as equivalent
// bars) and of a precast-panel floor (the panels, blocks as voids or
// notches, rib bars, lattice chords and panel bars), both checked by the
// package's bending check; the bars each section needs, tried diameter by
// diameter over the whole strip; the shear of precast-panel ribs with the
// blocks narrowed where it fails. Sections in cm; forces daN, moments
// daN·cm; a positive M' is hogging (the top in tension).
#include <cstdint>
#include <vector>

#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/Pdl_TaglioLamiera.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace pendrel {

// Bar kinds of a floor section.
enum TTipoFerroSolaio : uint8_t {
    FerroSupDistribuito = 1,
    FerroSupProgetto = 2,
    FerroInfProgetto = 3,
    FerroCorrenteTraliccio = 4,
    FerroLastra = 5,
    FerroFondoLamiera = 7,
    FerroAnimaLamiera = 8,
};
struct TSezioneSolaio {
    quarnet::TSezTrasvNew Sez;
    std::vector<uint8_t> Tipi; // one per bar
    void Ferro(double x, double y, double diam, double diamEq, uint8_t tipo);
};

// The distributed top bars of the general data on a strip of width W laid
// at spacing s (mm): floor(W/s), the bars any strip of that width holds of
// a mesh at that spacing wherever the mesh starts (W/s when it is a whole
// number, one bar fewer than the strip's mean at most); none when s is not
// positive or the strip is narrower than one spacing. The bars stand at
// the spacing about the strip's middle. The design, the bending, shear and
// crack checks, the report and the sheet all count these, so that the
// checks count the bars drawn.
int NumeroFerriDistribuiti(double larghezza, double passo);
// Distance of bar j (from 0) of the n distributed bars from the strip's
// left edge (mm).
double AscissaFerroDistribuito(double larghezza, double passo, int n, int j);

// Top offset of a bar of φ beside bars of φ' (mm): max(φ, φ') + cover − φ.
double ScostamentoFerroSup(double phi, double phiAltro, double copriferroSup);
TGeometriaNervatura GeometriaNervaturaPerTipo(const TGRUFO_Solaio& s);

// The pieces of a steel-deck strip section (Mp the moment, hogging
// positive): under hogging the distributed top bars (away from the strip's
// ends) and the designed ones, shared among intervals of one spacing; the
// designed bottom bars in the ribs; under sagging the sheet as bars, unless
// it does not collaborate: its bottom flange five bars per rib, its webs a
// pair of bars every 5 mm of height.
void AggiungiFerriSupDistribuitiLamiera(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                        double phiSup);
void AggiungiFerriSupAggiuntiviLamiera(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                       double phiSup, int nSup);
void AggiungiFerriInfNervatureLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, const TGRUFO_Solaio& s,
                                      const TPDL_DatiGen& dg, double phiInf, int nInf);
// Rib i of N.
void AggiungiFondoLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, int i);
void AggiungiAnimeLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, int N, int i);
void AggiungiLamieraCollaborante(TSezioneSolaio& r, const TGeometriaNervatura& g, const TGRUFO_Solaio& s);
TSezioneSolaio CostruisciSezioneLamiera(const TGeometriaNervatura& g, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                        double phiSup, int nSup, double phiInf, int nInf, bool lontanaEstremi,
                                        double Mp);
// The pieces of a precast-panel section. The outline: with bars in the
// panels the strip's rectangle with the blocks as voids, else the blocks
// and the panel under them cut from it as notches; no blocks when B1 or
// the block height is 0.
bool PannelloArmato(const TGRUFO_Solaio& s);
void ContornoPredalleConVuoti(TSezioneSolaio& r, const TGRUFO_Solaio& s);
void ContornoPredallePettine(TSezioneSolaio& r, const TGRUFO_Solaio& s);
void ContornoSezionePredalle(TSezioneSolaio& r, const TGRUFO_Solaio& s);
// Top bars, both at the offset of the designed bars of φSup: the
// distributed ones of the general data over the strip
// (NumeroFerriDistribuiti) and the designed ones spread evenly.
void AggiungiFerriSupDistribuiti(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup);
void AggiungiFerriSupAggiuntivi(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup,
                                int nSup);
// The designed bottom bars on the panel, shared among the modules: single
// ribs split them between the two half-ribs, double ribs among the two
// half-ribs and the central rib by what each holds.
void AggiungiFerriInfPredalle(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                              int nInf);
void AggiungiFerriInfPredalleDoppia(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                                    int nInf);
void AggiungiFerriInfNervature(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                               int nInf);
// The lattice girders' top chords (one or a pair at each rib) and the bars
// embedded in the panels.
void AggiungiCorrentiTraliccio(TSezioneSolaio& r, const TGRUFO_Solaio& s);
void AggiungiFerriPannello(TSezioneSolaio& r, const TGRUFO_Solaio& s);
TSezioneSolaio CostruisciSezionePredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, bool sbalzo, double Mp,
                                         double phiInf, int nInf, double phiSup, int nSup, bool lontanaEstremi);

struct TEsitoSezioneSLU {
    bool Ok = true;
    float NRd = 0, MRd = 0, M2Rd = 0, Sicurezza = FLT_MAX;
};
// The ultimate check of a built section (strengths daN/cm², strains as
// fractions): no bars fails with 0; null actions pass without a check.
TEsitoSezioneSLU VerificaSezioneSLU(const quarnet::TSezTrasvNew& sez, double Np, double Mp, double M2, double epsC2,
                                    double epsCu, double fcd10, double fyd10);

// The section a strip is checked on, as the section engine takes it: the
// strip's own, or that of fewer of its modules with every bar layer in
// proportion; the section's resistances times Scala are the strip's.
struct TSezioneStriscia {
    TSezioneSolaio Sezione;
    double Scala = 1;
};
TSezioneStriscia SezioneCalcoloLamiera(const TGeometriaNervatura& g, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                       double phiSup, int nSup, double phiInf, int nInf, bool lontanaEstremi,
                                       double Mp);
TSezioneStriscia SezioneCalcoloPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, bool sbalzo, double Mp,
                                        double phiInf, int nInf, double phiSup, int nSup, bool lontanaEstremi);
// VerificaSezioneSLU of the strip: its actions shared by the section, the
// resistances back to the strip's.
TEsitoSezioneSLU VerificaStrisciaSLU(const TSezioneStriscia& c, double Np, double Mp, double M2, double epsC2,
                                     double epsCu, double fcd10, double fyd10);

// 0.8 under a topping (panel) thinner than 50 mm, else 1.
double FattoreSolettaSottile(const TGRUFO_Solaio& s);
// Largest bars of φ at the top of one module and at the bottom of one rib.
void MaxFerriLamiera(const TGeometriaNervatura& g, double phi, double copriferroSup, double copriferroLat,
                     double copriferroInf, int& nSupModulo, int& nInfNervatura);
// Usable width (cm) of a rib at the bars' level.
double LarghezzaUtileNervatura(const TGeometriaNervatura& g, double phi, double cLat, double cInf);
// The tension area (mm²) each face needs for the shear without shear
// reinforcement: the NTC form (0.18 / γc) for codes 5, 6, the 0.15 form
// for the others.
void ArmaturaTesaPerTaglio(const TMaterialiVerifica& m, const Tpdl_ArrayCarSollSez& azioni, double& areaSup,
                           double& areaInf, double dInf, double dSup, double bw);
void ArmaturaTesaPerTaglioAltreNorme(const TMaterialiVerifica& m, const Tpdl_ArrayCarSollSez& azioni,
                                     double& areaSup, double& areaInf, double dInf, double dSup, double bw);

// Predalle sizes (mm): effective depths, total rib width of the strip,
// largest bars of a module.
void AltezzeUtiliPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup, double phiInf, double& dSag,
                          double& dHog);
double LarghezzaNervaturePredalle(const TGRUFO_Solaio& s, double larghezzaBlocco);
// Single ribs (type 3) and double ribs (type 4, the central rib's count
// in nInterna); the dispatch by type.
void MaxFerriPredalleSingola(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo,
                             int& nInterna, int& nEsternaModulo, int& nSemiNervatura);
void MaxFerriPredalleDoppia(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo,
                            int& nInterna, int& nEsternaModulo, int& nSemiNervatura);
void MaxFerriPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo, int& nInterna,
                      int& nEsternaModulo, int& nSemiNervatura);

// One section's design and check. `armProg` packs the top count, top
// diameter, bottom count and bottom diameter in its four bytes.
struct TDatiSezione {
    const Tpdl_ArrayCarSollSez* Slu = nullptr;
    const Tpdl_ArrayCarSollSez* Frequente = nullptr; // service actions of the crack checks
    const Tpdl_ArrayCarSollSez* QuasiPerm = nullptr;
    bool Appoggio = false, LontanaEstremi = false, Inclinata = false, Sbalzo = false;
};
int32_t ImpaccaArmProg(int nSup, int phiSup, int nInf, int phiInf);
void SpacchettaArmProg(int32_t a, int& nSup, int& phiSup, int& nInf, int& phiInf);

// Crack widths at a support section of a steel deck under the largest
// hogging moments of the frequent and quasi-permanent actions, the top
// bars in tension on the T of the strip (topping flange, ribs as web), by
// the main road's crack rule (NTC 2018 C4.1.2.2.4, EN 1992-1-1 7.3.4, kt
// 0.4), against the limits of the general data (0.4 and 0.3 mm, ordinary
// environment, when none is given). Elsewhere the entries are neutral.
struct TFessureSezione {
    quarnet::Tpdl_RisVer_Fessuraz_Elem Freq, QP;
    bool Ok() const { return Freq.CoefSic >= 1 && QP.CoefSic >= 1; }
};
TFessureSezione VerificaFessureLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                                       const TGeometriaNervatura& g, const TDatiSezione& d, int nDist, double phiSup,
                                       int nSup);

uint8_t ProgettaSezioneLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                               const TGeometriaNervatura& g, const TDatiSezione& d, double phi, int nMaxSup,
                               int nMaxInf, double dInf, double dSup, int nDist,
                               quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, int32_t& armProg, TFessureSezione& fess);
uint8_t VerificaSezioneLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                               const TGeometriaNervatura& g, const TDatiSezione& d, int32_t armProg, int nDist,
                               quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, TFessureSezione& fess,
                               TVoceRiepilogo& riep);
uint8_t ProgettaSezionePredalle(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m, const TDatiSezione& d,
                                double phi, int nMaxSup, int nMaxInf, quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex,
                                int32_t& armProg);
uint8_t VerificaSezionePredalle(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m, const TDatiSezione& d,
                                int32_t armProg, quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, TVoceRiepilogo& riep);

// Strip drivers: the first admissible diameter with which every section
// passes (the last one's results stand when none does), then the check.
// Return the diameter kept.
uint8_t ProgettaArmatureLamiera(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                                const TDatiInput_PROVV_TCont& provv, quarnet::Tpdl_Dati_Output_ProgTCont& out);
void VerificaArmatureLamiera(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                             quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riepQP,
                             TVoceRiepilogo& riepFreq, TVoceRiepilogo& riepResist);
uint8_t ProgettaArmaturePredalle(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                                 const TDatiInput_PROVV_TCont& provv, quarnet::Tpdl_Dati_Output_ProgTCont& out);
void VerificaArmaturePredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                              quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riepResist);

// Shear of steel decks and of precast-panel ribs with the bars provided;
// on panels the blocks are narrowed to half, then to nothing, where the
// ribs fail, and the solid strips at the span ends measured.
void VerificaTaglioLamiera(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                           quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
void VerificaTaglioPredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                            quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
// One section of precast-panel ribs of web width bw (mm), by the form of
// the Eurocode (with the least value) or of the NTC (CRd,c = 0.18 / γc):
// the entry keeps its block width, takes bw and, under a shear above 1 daN,
// widens the summary with its factor; a shear of 1 daN at most has VRd and
// Fs 100.
void VerificaTaglioSezioneEC(const TMaterialiTaglio& m, const Tpdl_ArrayCarSollSez& azioni,
                             quarnet::Tpdl_RisVer_Taglio_Elem& t, TVoceRiepilogo& riep, double AsInf, double AsSup,
                             double dInf, double dSup, double h, double bw);
void VerificaTaglioSezioneNTC(const TMaterialiTaglio& m, const Tpdl_ArrayCarSollSez& azioni,
                              quarnet::Tpdl_RisVer_Taglio_Elem& t, TVoceRiepilogo& riep, double AsInf, double AsSup,
                              double dInf, double dSup, double h, double bw);
// Every section of the strip once, the summary restarted; `perSezione`:
// each section's web from its own block width, else from the whole block.
// Code 7 when a section fails.
void VerificaTaglioSezioniPredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                                   bool perSezione, quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
// The narrowed zones of a span, by sections (0 to 8): the first from the
// start (s0 to s1), the last from the end (e0 to e1), the same zone when
// e0 ≤ s1; whether the zone at the start runs from section 0 and the one
// at the end to section 8.
struct TZoneFascePiene {
    int s0 = 0, s1 = 0, e0 = 0, e1 = 0;
    bool EstendiInizio = false, EstendiFine = false;
};
// Each zone joined to the nearer support, so that a solid strip starts at
// one: `inizio`, `fine` tell whether the span's own ends are supported,
// `sx` and `dx` the length of the spans between the nearest support and
// the span on each side, L8 the span's eighth (mm); ties go to the end.
// The strip has a support on both sides of the span, or the span's own
// end is supported on the side that has one.
void DecidiFascePiene(TZoneFascePiene& z, bool inizio, bool fine, double L8, double sx, double dx);
// The zones made continuous to the supports, then each span's solid strip
// (types 3, 4): from a narrowed end, whole eighths while the blocks stay
// narrowed, then the part of the next one where the shear, linear between
// the sections, is above the wider section's resistance, rounded up to
// 10 mm.
void LunghezzeFascePiene(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);
// The block width the shear check left at a section and the web width it
// used (mm), kept in the entry's spare bytes.
float LarghezzaBlocco(const quarnet::Tpdl_RisVer_Taglio_Elem& t);
float LarghezzaAnima(const quarnet::Tpdl_RisVer_Taglio_Elem& t);
void ImpostaLarghezzeTaglio(quarnet::Tpdl_RisVer_Taglio_Elem& t, float blocco, float anima);
double DistanzaTaglioResistente(double VRd1, double V1, double V0, double passo);
// Solid strip of a span: lengths (mm, up to 10) and block widths at its ends.
struct TFasciaPiena {
    float LungInizio = 0, LargInizio = 0, LungFine = 0, LargFine = 0;
};
TFasciaPiena FasciaPiena(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t campata);

} // namespace pendrel
