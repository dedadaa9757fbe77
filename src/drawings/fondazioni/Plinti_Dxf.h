#pragma once
// The plinth sheets: the frame every plinth type draws in (layers, the
// dimension style, titles, labels, dimensions, the bar-schedule rows with
// their per-diameter totals and the tables), the socket block, and the pile
// caps on one and on two piles. Everything goes through the export writer
// the caller opened (a writer never opened only collects the bar lengths).
//
// Units: cm of the plinth, y upwards, origin at the lower left corner of
// the plan; bar diameters in mm (a bar of d mm is drawn d/20 in radius).
#include <array>
#include <string>
#include <vector>

#include "drawings/fondazioni/Modexp_dxfreader.h"

namespace drawings::fondazioni {

// Total bar length (cm) per bar diameter (mm), entries 1..40 (0 unused).
using TLunghezzeFerriPlinto = std::array<float, 41>;

// The column's starter bars one plinth lays for a group of the column's
// bars (0 corner bars, 1 the faces across X, 2 the faces across Y): count,
// diameter (mm), the straight run down into the plinth from its top, the
// foot on the bottom mesh (0 none) and the run up past the top onto the
// column's bars (cm).
struct TRipresaPlinto {
    int Gruppo = 0, Num = 0, fi = 0;
    float Dentro = 0, Piede = 0, Sopra = 0;
    // Depth of the bars' axis below the column's faces (cm): the column's
    // cover, stirrup and half bar; 0 when not known (the plinth's cover and
    // half the bar are taken).
    float Asse = 0;
};

// What one plinth sheet is drawn from: the plinth's check results (most
// fields have the name of the result field they come from) with the head
// of its record and the materials of its type.
struct DatiDisegnoPlinto {
    int NumFilo = 0;
    int Ang = 0;
    int NumTipoSagomati = 0;
    float Bx_Ra = 0, By = 0, Hc = 0, Ax_R = 0, Ay_Rp = 0, Ht_Hb = 0, Cx = 0, Cy = 0, Hs = 0;
    float DimPilX = 0, DimPilY = 0;
    float Cop = 0;
    float DiamStaffe = 0;
    float DistStaffe = 0, Maglia = 0;
    bool PresenzaRete = false;
    int DiamRete = 0, StafOgn = 0, StafDia = 0, NFerriNonCalc = 0, NFtagX = 0, NFtagY = 0, FiDirX = 0, FiDirY = 0,
        FiTagX = 0, FiTagY = 0, NDirX = 0, NDirY = 0, NStafX = 0, NStafY = 0;
    // The socket.
    int Bicchiere = 0;
    int Ax_R_Aus = 0, Ay_Rp_Aus = 0, Ht_Hb_Aus = 0, S = 0, CopBic = 0;
    int FiVerX = 0, FiVerY = 0, NVerBicX = 0, NVerBicY = 0, Ecc = 0, NOrizBic = 0, NOrizBicB = 0, Tipoparete = 0,
        DistMaxOrizBic = 0, DistMaxVerBic = 0, FiOri = 0;
    // The cap on one pile.
    int NPlinto1 = 0, DiamPlinto1 = 0, StaffeOrizz1 = 0;
    int Tipo = 0;
    int ClasseCalcestruzzo = 0;  // Rck, daN/cm²
    std::string Classe;          // the class as the code names it ("C25/30"), printed
    int FykAcciaio = 0;          // daN/cm², rounded
    float EccentricitaPilastroX = 0, EccentricitaPilastroY = 0;
    // The check's outcome: a plinth that did not pass is drawn as designed
    // with `NotaEsito` under its title, and none of its bars is billed.
    bool EsitoVerifica = true;
    std::string NotaEsito;
    // Named in the messages ("Plinto n. 3").
    int NumeroRecord = 0;
    // The piles the check verified (caps on three to six piles): their
    // centres from the plinth's centre in the plinth's own axes (cm, y
    // upwards), in the check's order; 0 piles in a record written before
    // the check stored them.
    int NumPali = 0;
    std::array<TPointS, 7> Pali{};
    // The starters of the column above, where its line stands on this
    // plinth (none: the column's own bars go down into the plinth).
    std::vector<TRipresaPlinto> Riprese;
};

// One bar-schedule row: mark, diameter (mm), weight per metre (kg/m), number
// of bars, length of one bar (cm), total weight (kg), as written.
struct TDatiLegenda {
    std::string pos, diam, peso, numBarre, Ltotale, PesoTot;
};
using TOArrayDatiLegenda = std::vector<TDatiLegenda>;
using TMatString = std::vector<std::vector<std::string>>;
using TOArrayI = std::vector<int>;
using TArrayDyn = std::vector<TPointS>;

// The steel code of the materials table from fyk (daN/cm²): 22, 32, 38, 44,
// 45, or -1 for any other.
int TipoAcciaioDaFyk(int fyk);
// The least stirrup pitch of the shear bars of a cap.
int PassoStaffeMinPlinto(int StafOgn, float Ay_Rp, float Bx_Ra);
// Pitch and count of bars over a length less two covers: the pitch never
// exceeds the one asked for; an exact multiple still gets one bar more.
void DistribuisciPassoFerriPlinto(float& Passo, int& Numero, float Lunghezza, float Copriferro);

// The sheet being drawn: the writer, the per-diameter totals and the shared
// operations of every plinth type.
class TFoglioPlinto {
public:
    TFoglioPlinto(TModExpDxfReader& w, TLunghezzeFerriPlinto& lunghezze) : w_(w), lunghezze_(lunghezze) {}
    TModExpDxfReader& W() { return w_; }

    std::string TitoloPlinto(int NumFilo, const std::string& parole) const;
    // The title and, for a plinth that did not pass its checks, the note under it.
    void ScriviTitolo(const DatiDisegnoPlinto& d, const std::string& parole, float x, float y);
    void QuotaAllineataPlinto(int k1, int k2, const std::string& layer, float x1, float y1, float x2, float y2,
                              float offset, float a, float b, float c, const std::string& testo, int colore);
    void DisegnaFrecciaRichiamo(const std::string& layer, float xp, float yp, float xc, float yc);
    void DisegnaRichiamoPosizione(const std::string& testo, const std::string& layer, float xp, float yp, float xc,
                                  float yc);
    // Appends a row and adds count × length to the total of the diameter
    // (a diameter outside 1..40 mm is a range error).
    void AggiungiRigaLegenda(TOArrayDatiLegenda& righe, const std::string& pos, float diametro, float lunghezza,
                             int numero);
    // Draws a table from `origine` (its top left corner) and moves the
    // origin below it; returns its width (0, nothing drawn, when the title
    // row has not one cell per column).
    int DisegnaTabellaPlinto(TPointS& origine, const TOArrayI& larghezze, const TMatString& celle, float h);
    void DisegnaPaloInSezione(float xc, float y, float r);
    void TabellaMateriali(TPointS& origine, const DatiDisegnoPlinto& d, int TipoAcciaio);
    // The welded mesh's table: its bars' diameter and its pitch.
    void TabellaRete(TPointS& origine, const DatiDisegnoPlinto& d);
    // The bar schedules of the plinth and of its socket.
    void DistintaFerriPlinto(TPointS& origine, const TOArrayDatiLegenda& righe);
    void DistintaFerriBicchiere(TPointS& origine, const TOArrayDatiLegenda& RigheLegendaBicchiere);
    // The column's starters: set by the sheet's type dispatcher; their
    // rows and bar shapes join the plinth's schedule, their cross-sections
    // a plan's column outline (centre, sides along x and y, cm).
    void ImpostaRiprese(const std::vector<TRipresaPlinto>& r) { riprese_ = r; }
    const std::vector<TRipresaPlinto>& Riprese() const { return riprese_; }
    // One starter in a section, cut 30 above the top `yTop`, at `x`, its
    // foot turned towards `verso` (+1 right, -1 left); with no starters of
    // a column line, the outline of one down to `yFondo`.
    void RipresaInSezione(float x, float yTop, float yFondo, float verso);
    // How far inside the column's faces the starters stand (cm): as the
    // column's bars, inside its stirrups; `cop` the plinth's cover where
    // the column's is not known.
    float AsseRipresa(float cop) const;
    // `scambia`: the plan's x runs along the column's y. Their leader's
    // mark stands above and left of the plan's top left corner `angolo`
    // (of its outline's bounding box; left of x = 0 too, where the plan's
    // title starts), clear of the plinth's outline.
    void RipreseInPianta(float xc, float yc, float bx, float by, float cop, const TPointS& angolo,
                         bool scambia = false);
    // A bar shape written with its legs and label.
    void Sagoma(const TArrayDyn& p, float k, int nBarre, float diametro, const std::string& layer,
                float altezzaTesto = 10.0f);

private:
    TModExpDxfReader& w_;
    TLunghezzeFerriPlinto& lunghezze_;
    std::vector<TRipresaPlinto> riprese_;
};

void ImpostaPuntoS(TPointS& p, float x, float y);
void TraslaPuntiPlinto(const TPointS& origine, TArrayDyn& punti);
void RuotaPuntiPlinto(const TPointS& centro, TArrayDyn& punti, float angoloGradi);
// The two halves of a ring of hoop bars, translated by the origin.
TArrayDyn SagomaStaffoneA(const TPointS& origine, float L1, float L2, float c, float gancio);
TArrayDyn SagomaStaffoneB(const TPointS& origine, float L1, float L2, float c, float gancio);

// The socket's stirrup levels of one section (x at the outer face of the
// first wall, then the other faces), relative to the wall's outer lower corner.
TArrayDyn QuoteStaffeBicchiere(int Ecc, int Ht_Hb_Aus, int CopBic, int NOrizBic, int NOrizBicB, int S,
                               int Tipoparete, int DistMaxOrizBic, int FiOri, float lato, int FiVer);
// The plan positions of the socket's vertical bars from its outer lower left corner.
void PosizioniFerriVerticaliBicchiere(int CopBic, int NVerBicX, int NVerBicY, int FiVerX, int FiVerY, int Ax_R_Aus,
                                      int Ay_Rp_Aus, TArrayDyn& puntiX, TArrayDyn& puntiY);

// The socket block of a type routine (sections X-X and Y-Y, plan, rows)
// from `origine`; the socket's values as the type routine holds them.
// Returns the x where the type routine continues.
struct TBloccoBicchiere {
    int NumStaffeBicchiere = 0;
    float xFine = 0;
};
TBloccoBicchiere DisegnaBloccoBicchiere(TFoglioPlinto& f, const DatiDisegnoPlinto& d, TPointS origine,
                                        TOArrayDatiLegenda& RigheLegendaBicchiere, int divisoreStaffe);

// The sheet of one plinth by its type into the writer; fills `lunghezze`
// (cleared first). An unknown or undrawable type is an error naming the
// record (vantor::EMovra).
void DisegnaPlintoPerTipo(TModExpDxfReader& w, DatiDisegnoPlinto d, TLunghezzeFerriPlinto& LunghezzeFerriPerDiametro);
void DisegnaPlintoUnPalo(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio);
void DisegnaPlintoDuePali(TFoglioPlinto& f, DatiDisegnoPlinto d, int TipoAcciaio, float PassoStaffeMin);

// The triangular cap on three piles at the corners of an equilateral
// triangle (type 3) and on a fourth at its centroid (type 4): the plan with
// the hoops and the hoop bars across the corners or the welded mesh, the
// flexure bars along the three sides, the connecting bars of the central
// pile; the bar shapes below and right of the plan; no section.
void DisegnaPlintoTrePali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio);
// The twin caps on a regular pentagon (types 7, 8) and hexagon (types 9,
// 10) of piles, with or without a central one: the plan with the hoop and
// the bands of bending bars across the cap over two piles each, the welded
// mesh; the bar shapes; no section.
void DisegnaPlintoCinquePali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio);
void DisegnaPlintoSeiPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio);
// The square cap on four corner piles (type 5) and on a fifth, central
// one (type 6): the plan with the hoops, the pile-tie bands, the ties along
// the diagonals, the diagonal bars and the hoop bars or the welded mesh;
// the bar shapes below and right of the plan; no section. The piles are
// drawn where the check put them (`d.Pali`).
void DisegnaPlintoQuattroPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio,
                              float PassoStaffeMin);

// The direct footings: the pyramidal one (a heel Bx_Ra x By x Hc, a frustum
// Ht_Hb high up to the top face Ax_R x Ay_Rp) and the block (the same read
// with no frustum), each on its lean-concrete pad Cx x Cy x Hs.
void DisegnaPlintoPiramidale(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio);
void DisegnaPlintoMassiccio(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio);
// The bars of a section of a direct footing of base B, top face A, heel Hc
// and frustum Ht, cover c, from `origine`, each at its true depth: the
// lower bar (bottom run with its axis `z` above the bottom face, legs up
// the heel with their axis half the bar `fi` (mm) inside the side faces,
// stopping at the cover under the slope, hooks L turned inwards) and the
// upper bar (legs down the sides likewise, their ends at the cover over
// the bottom, the run `z` under the top face and the slope, the depth of
// its layer in the top mesh; four points when the top face is 0.1 or
// less).
TArrayDyn SagomaFerroInferiorePlinto(const TPointS& origine, int L, float B, float A, float Hc, float Ht, float c,
                                     float z, int fi);
TArrayDyn SagomaFerroSuperiorePlinto(const TPointS& origine, float B, float A, float Hc, float Ht, float c, int fi,
                                     float z);
// The axis of a layer of the bottom mesh above the bottom face (cm), as the
// checks take the plinth's depth (AltezzaUtilePlinto): the cover `c` to the
// bars' surface and half the lower layer's bar `fiInferiore` (mm) for the
// lower layer (`fiProprio` 0), the whole lower bar and half its own bar
// `fiProprio` for the layer that lies on it.
double AsseStratoInferiorePlinto(float c, int fiInferiore, int fiProprio);
// A rectangle's corners from `origine`; a straight bar along x (or y) of
// the given length between the covers.
TArrayDyn SagomaRettangoloPlinto(const TPointS& origine, float larghezza, float altezza);
TArrayDyn SagomaFerroDirittoXPlinto(const TPointS& origine, float lunghezza, float c);
TArrayDyn SagomaFerroDirittoYPlinto(const TPointS& origine, float lunghezza, float c);

} // namespace drawings::fondazioni
