#pragma once
// The longitudinal bars of the spans of a beam line: how many top and
// bottom bars run through each span and how many stubs each end adds, the
// bar lines of the line in elevation, and the polyline and anchorage helpers
// the joining steps share. Lengths and coordinates in mm, slopes in radians,
// section rotations in whole degrees, diameters in whole mm.
//
// Elevation frame of a span: x from the axis of the start support (0) to
// that of the end support (L); y = 0 is the top face, negative downwards.
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "checks/contract/UPosaFerriCampata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UVettoriAsta.h"
#include "platform/vantor/Strutture.h"

namespace checks {

using TPunti = std::vector<checkdata::TPuntoFerro>;
using TMatCoordinateFerri = std::vector<TPunti>;
using TMatI = std::vector<std::vector<int32_t>>;

// One group of bars of a beam line, one element per span.
struct TFerriDiritti {
    int32_t nCampata = 0; // index of the last span written
    std::vector<int32_t> nFerriCampata;
    std::vector<uint8_t> fi;
    TMatCoordinateFerri Coordinate;
    std::vector<bool> Reggistaffe;
    // Element `indice` made to exist; elements of later spans dropped.
    void Dimensiona(int32_t indice);
};

// The sixteen bar groups of the spans of a beam line.
struct TFerroCampata {
    TFerriDiritti FerriDirittiSuperiori, FerriDirittiInferiori, FerriSagomati, FerriSagomatiAggiuntivi;
    TFerriDiritti FerriMonconiSupSx1, FerriMonconiSupSx2, FerriMonconiSupSx3;
    TFerriDiritti FerriMonconiSupDx1, FerriMonconiSupDx2, FerriMonconiSupDx3;
    TFerriDiritti FerriMonconiInfSx1, FerriMonconiInfSx2, FerriMonconiInfSx3;
    TFerriDiritti FerriMonconiInfDx1, FerriMonconiInfDx2, FerriMonconiInfDx3;
    // The groups in field order.
    std::vector<TFerriDiritti*> Gruppi();
};

// ---------------------------------------------------------------------------
// Anchorage and polyline helpers.

// Anchorage length of a bar (mm); `Barra` tells its bond, shape and cd
// (the safe reading when not given: poor bond, straight, cd not known).
// Every rule is floored at the code's design length lbd of the bar
// (LunghezzaAncoraggio with fyk, GammaS, fctk, GammaC; fctk from fck where
// only fck is given). `ModoAncoraggio` 1 (Eurocode rules): l = lbd, at
// least 100 and, unless `SenzaMinimoBase`, 1.2 u when below u =
// Larghezza/2 + LunghezzaBase; `Riduzione` is not written; without the
// strengths `MultiploDiametro` diameters. Otherwise `Riduzione` = 0 and l
// = fi 1.25 fyk/(4 fbd), fbd the bond strength of the bar's bond under
// `Norma` (ResistenzaAderenza) from fctk = 0.21 (fck/10)^(2/3) MPa, with
// `AncoraggioDaMateriali` 1, else MultiploDiametro fi, never below lbd; a
// hooked bar (`Uncino` 1, the anchorage counted from 6 fi inside the
// column's face) bent over a support (`Piegatura` 1) is shortened from the
// axis by `Riduzione` = Larghezza/2 - 6 fi, never below 100. Strengths in
// daN/cm2; `Norma` the code whose bond rule holds (TMaterialiAncoraggio;
// not named, the Eurocodes').
float CalcolaLunghezzaAncoraggio(uint8_t AncoraggioDaMateriali, uint8_t Uncino, uint8_t Piegatura,
                                 uint8_t ModoAncoraggio, uint8_t SenzaMinimoBase, int32_t MultiploDiametro, float fyk,
                                 float fck, float fctk, float GammaC, float GammaS, float Diametro, float Larghezza,
                                 float LunghezzaBase, float& Riduzione, const TAncoraggioBarra& Barra = {},
                                 vantor::TNormativa Norma = vantor::TNormativa::Eurocodici);
// The anchorage of a bar of kind `Tipo` (checkdata::TTipoFerro) in a beam
// `Altezza` deep (mm, 0 not known) with cover `Copriferro`: a bar of the
// top face lies in poor bond unless the beam is shallow enough
// (BuonaAderenza), a bar of the bottom face in good bond, any other in
// poor bond; straight, cd not known.
TAncoraggioBarra AncoraggioTipoFerro(uint8_t Tipo, float Altezza, float Copriferro, float Diametro);

// Points 0..Ultimo reversed in place.
void InvertiPolilinea(TPunti& Punti, int32_t Ultimo);
// Developed length (0 below two points).
void LunghezzaPolilinea(const TPunti& Punti, float& Lunghezza);
// Deep copy of counts, diameters, polylines, kinds and anchorages.
void CopiaFerriOtt(const TFerriOtt& Origine, TFerriOtt& Copia);
// Entries with count 0 removed, the others kept in order.
void CompattaFerriOtt(TFerriOtt& Ferri);
// The end of segment (X1,Y1)-(X2,Y2) nearer the line A-B moved onto it (the
// crossing of the two lines); nothing when both ends are as near, or the
// lines are parallel.
void PortaEstremoSuRetta(float& X1, float& Y1, float& X2, float Xa, float Ya, float Xb, float Yb, float& Y2);
// The distances the ends of entry `Riga` moved between `Modificato` and
// `Originale` recorded as its anchorages, where none was recorded yet.
void RegistraAncoraggiAllungamento(int32_t Quale, int32_t Riga, const TFerriOtt& Modificato, TFerriOtt& Originale);

// Horizontal abscissae of the division points of `nCampate` segments (the
// spans of a line or the members of a span): `AscisseTravata` the nDiv + 1
// equal divisions of the whole horizontal projection, `AscisseCampate` per
// segment its own divisions from the start of the first segment.
void CalcolaAscisseSuddivisione(int32_t nCampate, int32_t nDiv, const TVettS& Lunghezze, const TVettS& Inclinazioni,
                                TVettS& AscisseTravata, TMatS& AscisseCampate);

// ---------------------------------------------------------------------------
// Bars of one span whose members are all horizontal.

struct TDatiFerriCampata {
    char16_t FormaSezione = u'R';
    int32_t NumAste = 1;
    int32_t AngoloSezione = 0;
    int32_t IndiceCampata = 0;
    uint8_t NumDiamAncoraggio = 40;
    float LargAppoggioIniz = 0, LargAppoggioFin = 0; // 0: free end
    bool CampataPrefabbricata = false;
    bool RegoleEurocodice = false;
    int32_t ClasseDuttilita = 2; // 1 high
    std::vector<float> DimSezione;
    int32_t UltimaSezione = 8;
    float LuceCampata = 0;
    float PassoNetto = 0; // (L - LargAppoggioIniz/2 - LargAppoggioFin/2) / 8
    float DiamFerri = 0;
    float fyk = 0, fck = 0, fctk = 0, GammaC = 1.5f, GammaS = 1.15f;
    vantor::TNormativa Norma = vantor::TNormativa::DM2018; // whose bond rule holds
    bool FerriReggistaffe = false;
    bool AncoraggioDaMateriali = false;
    TVettS LungAste, InclAste;
    TMatI NumFerriInfSezioni, NumFerriSupSezioni; // [member][section 0..8]
};

// Height h and cover c of a section seen along the beam (0, 0 for shapes
// and rotations the table does not know).
void AltezzaCopriferroSezione(char16_t Forma, int32_t Angolo, const std::vector<float>& Dim, float& h, float& c);

// Whether the stubs of the two ends of a layer run through as one bar: the
// length left between the two stub zones less an anchorage length at each
// side is below one eighth of the span.
void ValutaUnioneMonconiCampata(bool CampataPrefabbricata, const std::vector<int32_t>& Inf,
                                const std::vector<int32_t>& Sup, float L, float Ottavo, float La, bool& UnisciSup,
                                bool& UnisciInf);

// Straight bars and stubs (up to three lengths an end) of span
// `IndiceCampata`, written into its element of the sixteen groups; the
// polylines laid are listed in `FerriCampata` (removed stubs keep an entry
// at (0,0)); the station rows receive the bars laid at the nine stations.
void GeneraFerriCampata(const TDatiFerriCampata& d, TMatCoordinateFerri& FerriCampata, TFerroCampata& FerroCampata,
                        TMatI& NumFerriInfStazioni, TMatI& NumFerriSupStazioni);

// ---------------------------------------------------------------------------
// Bar lines of a beam line in elevation (spans of any slope).

struct TLineeTravata {
    TPunti Asse, FacciaOpposta, LineaFerri1, LineaFerri2;
    TPunti VerticaleIniziale, VerticaleFinale;
    TPunti TrattiFerri1, TrattiFerri2;
};
void CalcolaLineeTravata(char16_t Forma, int32_t nTratti, int32_t Rotazione, const TVettS& Inclinazioni,
                         const TVettS& Lunghezze, const std::vector<float>& Dimensioni, TLineeTravata& Linee);

// Straight bars and quarter-span stubs of one element from the bars its
// nine sections need, written at entry `Indice` of the six groups.
struct TDatiDisponiFerri {
    int32_t nCampate = 1;
    int32_t Indice = 0;
    int32_t MultiploDiametro = 40;
    float AppoggioIniziale = 0, AppoggioFinale = 0;
    uint8_t AncoraggioDaMateriali = 0, Uncino = 0;
    bool Reggistaffe = false;
    uint8_t ModoAncoraggio = 0;
    int32_t nDiv = 8;
    float LunghezzaCampata = 0, Diametro = 0;
    float fyk = 0, fck = 0, fctk = 0, GammaC = 1.5f, GammaS = 1.15f;
    vantor::TNormativa Norma = vantor::TNormativa::DM2018; // whose bond rule holds
    float x1s = 0, y1s = 0, x2s = 0, y2s = 0, x1i = 0, y1i = 0, x2i = 0, y2i = 0;
    float Inclinazione = 0;
    float LunghezzaBase = 0;
    // Section height and cover to the bar axis (mm; 0: not known): the bond
    // of the top bars.
    float Altezza = 0, Copriferro = 0;
    TMatI RichiestiInf, RichiestiSup;
};
void DisponiFerriDirittiMonconi(const TDatiDisponiFerri& d, TFerriDiritti& Superiori, TFerriDiritti& Inferiori,
                                TFerriDiritti& MonconiSupSx, TFerriDiritti& MonconiSupDx, TFerriDiritti& MonconiInfSx,
                                TFerriDiritti& MonconiInfDx);

// The spans of `Gruppo` that have bars moved into `Ott` (one entry each,
// kind `Tipo`) and emptied there.
void TrasferisciFerriDiritti(int32_t nCampate, uint8_t Tipo, TFerriDiritti& Gruppo, TFerriOtt& Ott);

} // namespace checks

namespace checks {

// ---------------------------------------------------------------------------
// Bars of a whole beam line.

// Sections of the spans of a line: dimension vector, shape letter ('R', 'T',
// 'I', '+', 'C', 'F' foundation) and material letter per span.
struct TSezioniTravata {
    std::vector<std::vector<float>> Dimensioni;
    std::vector<char16_t> Forme;
    std::vector<char16_t> Materiali;
};

// Per-span data of a line that the joining over the supports reads.
struct TDatiFusioneFerri {
    TVettS LungCampata, InclInizCamp, InclFinCamp;
    TVettS EstradossoTrave, CoordAssePil; // one value per support
    TVettS AltezzaSez, BaseSez, Ala;
    TMatS DimInt;
    bool InclDiv = false;
    std::vector<bool> InclCampate, TipoFondazione;
    std::vector<int32_t> AngoloRotSezVettInt;
};

using TMatI3 = std::vector<TMatI>; // [span][member][section]

struct TDatiFerriTravata {
    int32_t NumCampate = 0;
    uint8_t NumDiamAncoraggio = 40;
    bool FerriReggistaffe = false;
    float LunghezzaMassima = 12000;
    bool SenzaFerriSagomati = true;
    bool AncoraggioDaMateriali = false, Uncino = false, RegoleEurocodice = false;
    int32_t ClasseDuttilita = 2;
    std::vector<int32_t> NumAsteCampate;
    std::vector<int32_t> AngoliSezione; // a foundation span's rotation changes here
    TVettS LargAppoggi;                 // one more than the spans; 0 free end
    TVettS FykCampate, FckCampate, FctkCampate, GammaCCampate, GammaSCampate;
    vantor::TNormativa Norma = vantor::TNormativa::DM2018; // whose bond rule holds
    TVettS DiamFerriCampate;
    std::vector<bool> CampatePrefabbricate;
    TSezioniTravata Sezioni; // foundation sections are converted here
    std::vector<std::vector<int32_t>> UltimaSezioneAste;
    TMatS InclAste, LungAste; // [span][member]
    TMatI3 NumFerriInfSezioni, NumFerriSupSezioni;
    std::vector<int32_t> CampateParete; // 1: the span is a wall
};

// Critical lengths of the spans from their heights: 1.5 h in the high
// ductility class under the Eurocode rules (mode 3), h otherwise.
void CopiaLunghezzeFerri(uint8_t Duttilita, uint8_t Tipo, const TVettS& Origine, TVettS& Copia);
// Station values of the whole span spread over its members: each member
// point takes the larger value of the two span stations around it.
void DistribuisciValoriCampate(int32_t nCampate, int32_t nDiv, const TMatI& ValoriA, const TMatI& ValoriB,
                               const TVettS& Inclinazioni, const TVettS& Lunghezze, TMatI& CampateA,
                               TMatI& CampateB);
// Bottom bars bent up at both ends of a span where the top needs more at
// both ends than in the middle and the bottom more in the middle.
void NumeroFerriSagomati(const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero);
void NumeroFerriSagomatiAggiuntivi(int32_t Sagomati, const TMatI& Inferiori, const TMatI& Superiori,
                                   int32_t& Numero);
// Polylines of the bent-up bars (taken from the bottom straight bars and the
// top stubs of each span); `ConteggiA`/`ConteggiB` (bottom/top bars at the
// stations of the members of the last span) follow the bars moved.
void CostruisciFerriSagomati(int32_t nCampate, int32_t Divisore, const TVettS& Altezze, float Copriferro,
                             const TVettS& Luci, TMatI& ConteggiA, TMatI& ConteggiB, TFerroCampata& FerroCampata,
                             int32_t AsteUltimaCampata = 1);
// The same under the names the span layout uses.
void ContaFerriSagomati(const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero);
void ContaFerriSagomatiAggiuntivi(int32_t Sagomati, const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero);
void GeneraGeometriaFerriSagomati(int32_t nCampate, int32_t Divisore, const TVettS& Altezze, float Copriferro,
                                  const TVettS& Luci, TMatI& StazioniInf, TMatI& StazioniSup,
                                  TFerroCampata& FerroCampata);
// Consecutive straight bars of equal count and diameter joined where the
// face turns away from them (top bars over a ridge, bottom bars in a
// valley) and the joined bar with its anchorages fits a stock bar.
void FondiFerriDirittiConsecutivi(int32_t nCampate, int32_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                  float LunghezzaMassima, uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk,
                                  const TVettS& fck, const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                  const TVettS& LunghezzaBase, TFerriOtt& Ferri);

// The straight pieces of the segments of a span joined where the bar can
// follow the bend (top bars over a ridge, bottom bars in a valley, both in
// line), the corner at the crossing of the two bar lines, as long as the
// bar with two anchorages is shorter than a stock bar.
void UnisciFerriDirittiSegmenti(int32_t nSegmenti, int32_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                float LunghezzaMassima, uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk,
                                const TVettS& fck, const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                const TVettS& LunghezzaBase, TFerriOtt& Ferri);
// Stations of a span cut into segments: abscissae of the span's and of each
// segment's stations, and the span's station values carried over to each
// segment (the larger of the two span stations around a segment station).
void CalcolaAscisseStazioni(int32_t nSegmenti, int32_t nDiv, const TVettS& Lunghezze, const TVettS& Inclinazioni,
                            TVettS& AscisseCampata, TMatS& AscisseSegmenti);
void RipartisciStazioniSegmenti(int32_t nSegmenti, int32_t nDiv, const TMatI& Sup, const TMatI& Inf,
                                const TVettS& Inclinazioni, const TVettS& Lunghezze, TMatI& SupSegmenti,
                                TMatI& InfSegmenti);

// The bars of a beam line from the bars its check sections need. Straight
// spans fill the sixteen groups (in line coordinates); inclined spans are
// laid member by member, joined over their kinks and anchored, into
// `FerriInclinati`. The station rows are those of the members of the last
// span. False, with an Italian message, for inconsistent input (nothing
// laid then).
bool GeneraFerriTravata(TDatiFerriTravata& d, TFerroCampata& FerroCampata, TDatiFusioneFerri& DatiFusione,
                        TFerriOtt& FerriInclinati, TMatI& NumFerriInfAste, TMatI& NumFerriSupAste,
                        std::string& Errore);

// The beam line's layout of one span that the design of an RC span runs
// before each check pass (the run's TPosatoreFerriCampata): the span is
// laid alone by GeneraFerriTravata as a line of one span (its check
// elements its members, nine sections each; the section the web B x H with
// the bars at the given axis cover; lengths to whole millimetres), with
// the rules the beam line lays the drawings' bars by (no bent bars; the
// anchorage in the project's diameters, else the code's design length),
// and the counts of both faces replaced by those the laid bars give at
// every section. False, with an Italian reason and the counts untouched,
// for a span that cannot be laid.
bool RicavaFerriSezioniDaTravata(TPosaFerriCampata& p, std::string& Errore);

} // namespace checks

namespace checks {

// Whether bars may run on over the support between spans `Prima` and
// `Seconda`: the span axes must meet (within 50 mm) and the two sections be
// of one material. `Lato` 1 top bar, 2 bottom bar, -1 any: the depths
// compared are the section's first dimension, or the flange-and-web depth
// of a T or I on its top face and of an I on its bottom face. The flags say
// whether top and bottom bars line up across the support.
void ValutaFusioneFerriAppoggio(int32_t Prima, int32_t Seconda, const TSezioniTravata& Sezioni,
                                const std::vector<TPunti>& Assi, const std::vector<int32_t>& RotazioniSezioni,
                                const TVettS& CoordAssePil, const TPunti& Ferro, int32_t Lato, float& AltezzaPrima,
                                float& AltezzaSeconda, bool& ProseguiSup, bool& ProseguiInf);

struct TDatiCoordinateFerri {
    int32_t nCampate = 0;
    uint8_t MultiploDiametro = 40;
    uint8_t AncoraggioDaMateriali = 0;
    float LunghezzaMassima = 12000;
    uint8_t Uncino = 0;
    uint8_t ModoAncoraggio = 0;
    bool UnisciFerriInferiori = false;
    uint8_t Duttilita = 2;
    std::vector<bool> CampateEscluse;
    TVettS Diametri, fyk, fck, fctk, GammaC, GammaS;
    std::vector<int32_t> RotazioniSezioni; // foundation spans get theirs back
    std::vector<TPunti> Assi;              // per span: start and end of its axis
    TSezioniTravata Sezioni;               // foundation spans get theirs back
};

// The sixteen groups of a line moved into one bar set: bars of adjacent
// spans that meet at a support joined into one where they fit a stock bar
// (the joined stub ends lengthened by their anchorage), then every group
// left. `BaseSez` receives the section widths; the largest cover of the
// line is returned.
void CalcolaCoordinateFerriTravata(TDatiCoordinateFerri& d, float& CopriferroMassimo, TDatiFusioneFerri& DatiFusione,
                                   TFerroCampata& FerroCampata, TFerriOtt& Ferri);

} // namespace checks

namespace checks {

// What the join passes over the supports of a line share.
struct TDatiGiunzioni {
    int32_t nCampate = 0;
    int32_t MultiploDiametro = 40;
    uint8_t AncoraggioDaMateriali = 0; // formula selector
    float LunghezzaMassima = 12000;    // stock bar, mm
    uint8_t Uncino = 0;
    uint8_t ModoAncoraggio = 0;
    bool UnisciFerriInferiori = true;
    uint8_t Duttilita = 2;
    std::vector<bool> CampateEscluse;
    TSezioniTravata Sezioni;
    std::vector<TPunti> Assi; // per span: start and end node
    std::vector<int32_t> RotazioniSezioni;
    TVettS fyk, fck, fctk, GammaC, GammaS, LunghezzaBase;
    TDatiFusioneFerri DatiFusione;
};

// One bar out of a bar ending on a support (straight, or a right stub) and
// one starting there (straight, or a left stub): as many bars as the smaller
// entry holds are joined, the rest of the larger stays apart; a stub end
// left inside a span is carried on by an anchorage length.
void UnisciFerriAppoggio(int32_t Primo, int32_t Secondo, int32_t MultiploDiametro, float fyk, float fck, float fctk,
                         float GammaC, float GammaS, float LunghezzaBase, uint8_t AncoraggioDaMateriali,
                         uint8_t Uncino, uint8_t ModoAncoraggio, TFerriOtt& Ferri);
// Join passes over the internal supports.
void UnisciFerriPerTipoAppoggi(const TDatiGiunzioni& g, double Tolleranza, uint8_t TipoPrimo, uint8_t TipoSecondo,
                               TFerriOtt& Ferri);
void UnisciDirittiMonconiSx(const TDatiGiunzioni& g, TFerriOtt& Ferri);
void UnisciMonconiDxDiritti(const TDatiGiunzioni& g, TFerriOtt& Ferri);
void UnisciFerriSuperioriColmo(const TDatiGiunzioni& g, TFerriOtt& Ferri);
// Straight bars of two spans that run on in line over a support.
void FondiFerriDirittiAppoggi(const TDatiGiunzioni& g, double Tolleranza, TFerriOtt& Ferri);
void EseguiGiunzioniPerTipo(const TDatiGiunzioni& g, TFerriOtt& Ferri);
// One pair of kinds joined over the internal supports (the bar of kind
// `TipoPrimo` ending on a support with the one of kind `TipoSecondo`
// starting there).
void FondiFerriCoppiaTipi(const TDatiGiunzioni& g, double Tolleranza, uint8_t TipoPrimo, uint8_t TipoSecondo,
                          TFerriOtt& Ferri);
// The eight pairs (straight-straight, straight-stub, stub-straight,
// stub-stub of each face; the bottom stubs only with
// `UnisciFerriInferiori`), each pass followed by a compaction. The two
// names run the same passes: the driver runs the second, then the first.
void FondiFerriCoppieTipi(const TDatiGiunzioni& g, TFerriOtt& Ferri);
void FondiFerriCoppieTipiBis(const TDatiGiunzioni& g, TFerriOtt& Ferri);
// The continuity join of straight bars over the supports (the driver's name
// of FondiFerriDirittiAppoggi).
void UnisciFerriDirittiAppoggi(const TDatiGiunzioni& g, double Tolleranza, TFerriOtt& Ferri);
// Entries describing the same bars folded into one. False, leaving the set
// as it was, when a folded count would exceed 255 bars.
bool FondiFerriCoincidenti(TFerriOtt& Ferri);
// The second set appended to the line's set, then coincident bars folded
// and the pieces joined over the supports, step by step. False (with the
// set unchanged) when the bars of the line cannot be stored.
bool EseguiPassiGenerazioneFerri(const TDatiGiunzioni& g, const TFerriOtt& Secondo, TFerriOtt& Ferri,
                                 std::string& Errore);

} // namespace checks

namespace checks {

// Stubs laid once for each span beside a support that describe the same
// bars (one shared end, far ends and lengths within 500 mm) folded into the
// longer one with the summed count, where adjacent spans share shape and
// width. False, with the set unchanged, when a folded count would exceed
// 255 bars.
bool FondiFerriCampateContigue(int32_t nCampate, const TDatiFusioneFerri& DatiFusione,
                               const TSezioniTravata& Sezioni, TFerriOtt& Ferri);

struct TDatiAllineati {
    int32_t nCampate = 0;
    uint8_t MultiploDiametro = 40;
    uint8_t AncoraggioDaMateriali = 0;
    float LunghezzaMassima = 12000;
    uint8_t Uncino = 0;
    uint8_t ModoAncoraggio = 0;
    TVettS fyk, fck, fctk, GammaC, GammaS, LunghezzaBase; // per span
    TSezioniTravata Sezioni;
    std::vector<TPunti> Assi;
    TDatiFusioneFerri DatiFusione;
};
// Flange and web side pieces that meet in line on the axis of a support
// between two spans of one section joined where the bar with an anchorage
// at each end is shorter than a stock bar.
void UnisciFerriAlaAppoggi(const TDatiAllineati& d, TFerriOtt& Ferri);
// Web side pieces of one span that continue each other joined (twice the
// span's anchorage within a stock bar). Nothing unless `Abilita` is 1.
void UnisciFerriAllineati(uint8_t MultiploDiametro, uint8_t Abilita, uint8_t AncoraggioDaMateriali,
                          float LunghezzaMassima, float fyk, float fck, float fctk, float GammaC, float GammaS,
                          float LunghezzaBase, uint8_t Uncino, uint8_t ModoAncoraggio, TFerriOtt& Ferri);

} // namespace checks

namespace checks {

// The straight bars, stubs and joins of a beam line laid by span stations
// from the sections of a bar family read from the check records (one
// member per span, the section's height and the line's cover, the larger
// of the two faces' diameters): the bars generated, joined over the supports
// and through every join step. False, with an Italian message, when the
// line cannot be laid.
bool FerriTravataPerStazioni(const TLineaFerri& linea, TFerriOtt& Ferri, std::string& Errore);

} // namespace checks

namespace checks {

struct TDatiFerriAla {
    int32_t nCampate = 0;
    float Copriferro = 0;
    TVettS Diametri;                           // per span, flange bars
    std::vector<int32_t> NumSup, NumInf;       // per span: upper and lower flange bars
    std::vector<int32_t> RotazioniSezioni;     // per span, degrees
    TMatS InclSegmenti, LungSegmenti;          // per span: its segments
};
// Straight bars of the flanges of a line (upper flange of a T, lower flange
// of an upturned foundation T, both flanges of an I, the flange of a +),
// laid at their depth along the extrados span by span, following its
// segments, then joined over the supports of spans of one section
// (`Allineati` gives stock length, anchorage and section data). False, with
// an Italian message, for a diameter or a count beyond 255.
bool GeneraFerriAlaTravata(const TDatiFerriAla& d, const TDatiAllineati& Allineati, TFerriOtt& Ferri,
                           std::string& Errore);

} // namespace checks

namespace checks {

// The least and greatest x and y of a section's bar positions (all 0 for
// none).
void CoordMinMaxFerri(const std::vector<checkdata::TPuntoFerro>& Posizioni, float& XMin, float& XMax, float& YMin,
                      float& YMax);
// The distinct diameters (equal within 0.1), ascending, with the least and
// the greatest (0 for none).
void DeterminaDiametriDiversi(const std::vector<float>& Diametri, std::vector<float>& Diversi, float& DiamMin,
                              float& DiamMax);
// The outline of one span of `nSegmenti` segments in its own frame (top
// edge from (0, 0), soffit, the two bar lines, the end verticals and each
// segment's bar-line pieces), as CalcolaLineeTravata draws a line of spans:
// the support widths change none of it.
void CalcolaPoligonaliCampata(char16_t Forma, int32_t nSegmenti, int32_t Rotazione, float LargAppoggioIniz,
                              float LargAppoggioFin, const TVettS& Inclinazioni, const TVettS& Lunghezze,
                              const std::vector<float>& Dimensioni, TLineeTravata& Linee);
// One span's values spread over its `N` segments.
void RiempiVettoriSegmenti(int N, TVettS& A1, TVettS& A2, TVettS& A3, TVettS& A4, TVettS& A5, TVettS& A6, float V1,
                           float V2, float V3, float V4, float V5, float V6);
// Interior points where a bar goes on in its direction (taken modulo half a
// turn, within 0.001 degrees) removed; a bar of more than three points on
// one line keeps its first, second and last point. Bars of three points or
// fewer are left alone.
void EliminaPuntiAllineatiFerri(TFerriOtt& Ferri);
// Web side bars with an end on a support axis carried along their end
// segment through the column to its far face less `Copriferro` (supports 0
// to `nCampate`, widths `Larghezze`).
void TagliaFerriDiParetePilastri(int32_t nCampate, const TDatiFusioneFerri& D, const TVettS& Larghezze,
                                 TFerriOtt& Ferri, float Copriferro);

// Stubs of the members of an inclined span (`M` members, top face `Asse`)
// that meet at a kink joined into one bar: a top end stub with the next
// member's top start stub listed right after it where the top face turns
// down or runs on (the rest of the larger group stays a stub); two bottom
// stubs starting at one point where the face turns up or runs on, and two
// top stubs likewise where it turns down, each pair of equal count and
// diameter, carried on by `la` at both ends. Every join keeps the bar with
// two anchorages `la` shorter than `LunghezzaMassima`. Each pass runs
// M - 1 times, each followed by a compaction.
void UnisciMonconiGinocchiaInclinata(int32_t M, float LunghezzaMassima, float la, const TPunti& Asse,
                                     TFerriOtt& Ferri);
// The bars of one inclined span (members of any slope), laid member by
// member from `OrigineCampata` (the start of the span in line
// coordinates): stubs at the kinks made straight bars, the straight counts
// evened out, consecutive bars joined over the kinks, stubs at a kink
// joined, the ends at a kink anchored along the next member; appended to
// `FerriInclinati`, while every group of `FerroCampata` gets an empty
// element for the span. The station rows receive each member's nine laid
// counts.
void GeneraFerriCampataInclinata(const TDatiFerriTravata& d, int32_t IndiceCampata, char16_t FormaSezione,
                                 int32_t AngoloSezione, const std::vector<float>& DimSezione, const TVettS& InclAste,
                                 const TVettS& LungAste, float LargAppoggioIniz, float LargAppoggioFin,
                                 int32_t UltimaSezione, float LunghezzaBase, checkdata::TPuntoFerro OrigineCampata,
                                 TFerroCampata& FerroCampata, float& LungCampata, TMatI& NumFerriInfAste,
                                 TMatI& NumFerriSupAste, TFerriOtt& FerriInclinati);

// Bars of a line cut at its inner supports (or of an inclined span at its
// kinks: the segments taken as spans) carried across them by an anchorage
// length, by the slopes of the top bar line on both sides: in line, the
// straight bars overlap by an anchorage on each side and the stubs grow at
// both ends; at a valley the top bars run straight on into the section (to
// the other side's bottom bar line at most) and the bottom bars bend with
// the bottom face; at a ridge the other way round. `LineaSup`, `LineaInf`:
// the top and bottom bar lines, one point per support; `PuntiAppoggi` the
// support points (their x the support axes). The lengthening of the stubs'
// far ends is recorded as their anchorage; the caller records the rest.
void CalcolaAncoraggiFerriTravata(int32_t nCampate, uint8_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                  uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk, const TVettS& fck,
                                  const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                  const TVettS& LunghezzaBase, const TPunti& LineaSup, const TPunti& LineaInf,
                                  const TPunti& PuntiAppoggi, TFerriOtt& Ferri);

} // namespace checks

namespace checks {

// ---------------------------------------------------------------------------
// Joints of straight bars moved off the intermediate supports.

// An angle in degrees brought into [0, 360).
void NormalizzaAngoloGradi(float& Angolo);
// A point appended after the last point of entry `Indice`, or inserted
// before its first.
void AggiungiPuntoFerro(int32_t Indice, TFerriOtt& Ferri, float X, float Y);
void InserisciPuntoInizialeFerro(int32_t Indice, TFerriOtt& Ferri, float X, float Y);
// The extrados line of the span beside support `k` (`Lato` 1 the span
// before it, any other the span after) from axis to axis, straight at the
// span's slope at the support, and the top bar line `c` below it; the
// intrados line (the section's depth below the extrados) and the bottom
// bar line `c` above it. Points run towards larger x.
void LineeSuperioriCampata(int32_t k, int32_t Lato, const TDatiFusioneFerri& D, float c, TPunti& Estradosso,
                           TPunti& LineaFerri);
void LineeInferioriCampata(int32_t k, int32_t Lato, const TDatiFusioneFerri& D, float c, TPunti& Intradosso,
                           TPunti& LineaFerri);
// Least and greatest x and y of the points (untouched for none).
void IngombroPunti(const TPunti& Punti, float& XMin, float& XMax, float& YMin, float& YMax);
// The cover of a section: the last dimension for the shapes R, F, C, T, I
// and +, else 20 mm.
float CopriferroSezione(char16_t Forma, const TVettS& Dimensioni);
// Whether a bar layer (0 top, other bottom) lies on the outer side of the
// change of slope from `B` (before the support) to `A` (after): the top at
// a ridge, the bottom at a valley.
bool ConfrontaInclinazioni(uint8_t Strato, float A, float B);

// What the pass over the intermediate supports takes (spans and supports
// from 0: n spans, supports 0 to n).
struct TDatiFondiAppoggi {
    int32_t nCampate = 0;
    int32_t NumDiametri = 40;     // anchorage in diameters (never below the bond rule's)
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;        // design code, for the sections' effective depth
    std::vector<int32_t> PezziCampata; // pieces each span is checked in
    TDatiFusioneFerri DatiFusione;
    TSezioniTravata Sezioni;
    std::vector<TPunti> Assi;     // per span: start and end of its axis in plan
    TVettS LunghezzaBase;         // per span: the anchorage's minimum base
    TVettS Larghezze;             // per support
    TVettS GammaS, GammaC, fctk, fck, fyk;
    uint8_t Tipo = 0;             // TF_DirittoSup or TF_DirittoInf; another kind: nothing
    uint8_t ModoAncoraggio = 0;   // formula switch of the anchorage length
    uint8_t AncoraggioDaMateriali = 0;
    float LunghezzaMassima = 12000;
    // Stretches (x from, x to) where no lap may lie (the supports and the
    // critical zones of dissipative beams): a span whose lap would reach
    // one is not chosen.
    std::vector<std::pair<float, float>> ZoneVietate;
};
// Two straight bars of the kind meeting on an intermediate support of a
// regular stretch (same slope or the bars on the outer side of the bend,
// axes in line in plan, same width and shape, same depth for bottom bars),
// each covering a whole span beside it, of one diameter: their joint moved
// to the middle of the first span both reach (long enough for both
// anchorages, twice its effective depth and 100 mm beyond the half
// supports, neither bar then longer than a stock bar) and lapped there, the
// bar that started at the support carried back and the one that ended there
// carried on, each by its anchorage length (reduced steel fyk / (1.25
// gammaS)) and never by less than half the code's lap l0 of the bars at
// their design yield (LunghezzaSovrapposizione). Unequal counts split the
// larger first. Joints that cannot move
// stay on the support.
void FondiFerriSugliAppoggi(const TDatiFondiAppoggi& d, TFerriOtt& Ferri);
// The length of entry `Indice` with its first (`Lato` 1) or last point
// moved to `P`, plus `a` and `b`.
float LunghezzaConEstremoSpostato(const TFerriOtt& Ferri, int32_t Indice, int32_t Lato, checkdata::TPuntoFerro P,
                                  float a, float b);

} // namespace checks
