// The geotechnical report's data and drawings; see the header.
#include "report/annexes/URelazione_Geotecnica.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Strati.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazione_Disegno.h"

namespace fs = std::filesystem;

namespace report {

// ---------------------------------------------------------------------------
// Panel

std::unique_ptr<vantor::TInputGrImmagine> PannelloStratigrafia(int larghezza, int altezza)
{
    // The same class supplies both the rasteriser and the text-width function, so the widths
    // measured while laying out labels belong to the font that is drawn.
    auto g = std::make_unique<vantor::TInputGrImmagine>(larghezza, altezza, std::make_unique<TDisegnoSoftware>(),
                                                        &TDisegnoSoftware::LarghezzaTesto);
    g->Margini(10, 0);
    return g;
}

// ---------------------------------------------------------------------------
// Soil columns

namespace {

constexpr vantor::TColor NeroGeo = 0x000000, NavyGeo = 0x800000, AzzurroGeo = 0xE0A040;

// Fill of each soil symbol (0..13) and its hatch: 0 none, 1 diagonal,
// 2 horizontal dashes, 3 cross.
struct TRetino {
    vantor::TColor colore;
    int tratteggio;
};
// The length 14 and the clamp to 13 in DisegnaColonnaStratigrafica go together: a symbol above 13
// takes the last entry. A longer table needs both numbers changed.
constexpr TRetino RetiniStrati[14] = {
    {0x8CB4D2, 1}, {0x6EA0C8, 2}, {0x9BC8E6, 0}, {0x5A8CB4, 3}, {0xB4D2E6, 1}, {0x78AAAA, 2}, {0xA0A0A0, 3},
    {0x5078A0, 1}, {0xC8DCF0, 2}, {0x8296AA, 0}, {0x96B4BE, 3}, {0x6482A0, 2}, {0xAABED2, 1}, {0x78787D, 0}};

// The part of the segment inside the band x in [x1, x2], y in [ya, yb].
bool RitagliaSegmento(double& ax, double& ay, double& bx, double& by, double x1, double x2, double ya, double yb)
{
    // Liang-Barsky clipping: the segment is ax + t·dx, ay + t·dy, and each side of the band
    // narrows the interval [t0, t1]. From (0,0) to (10,10) with x in [4,20] and y in [0,10], the
    // left side gives t = -4/-10 = 0.4, the others leave t1 = 1, and the result runs from (4,4) to
    // (10,10).
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x1, x2 - ax, ay - ya, yb - ay};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side never crosses it: it is wholly outside when q is
        // negative, otherwise this side sets no limit. The test also keeps the division below from
        // a zero divisor.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // Equal values pass, so a segment that only touches a corner comes back with zero length. On a
    // false return the four coordinates are unchanged.
    if (t0 > t1)
        return false;
    // The new start is held in nx, ny because the new end is still computed from the old ax, ay.
    // Writing the start first would shift the end.
    const double nx = ax + t0 * dx, ny = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = nx;
    ay = ny;
    return true;
}

void TratteggiaStrato(vantor::TInputGr& g, int tipo, double x1, double x2, double yBasso, double yAlto)
{
    // Hatch pitch in pixels, whatever the scale.
    const double passo = 10 / g.R_Scala();
    const vantor::TColor c = 0x404040;
    // Bounds the loops when the band is very large compared with the pitch. It counts steps: a
    // cross hatch draws up to two lines per step, a dashed one a whole row.
    const int maxLinee = 2000;
    if (tipo == 1 || tipo == 3) {
        const double h = yAlto - yBasso;
        int n = 0;
        // The lines rise at 45° in world units, so one that starts at x1 - h just reaches the top
        // left corner and each later start below x2 crosses the band. A band 150 wide and 60 high
        // with a pitch of 10 takes the 21 starts from x1 - 60 to x1 + 140.
        for (double s = x1 - h; s < x2 && n < maxLinee; s += passo, ++n) {
            double ax = s, ay = yBasso, bx = s + h, by = yAlto;
            if (RitagliaSegmento(ax, ay, bx, by, x1, x2, yBasso, yAlto))
                g.DisLinea(ax, ay, bx, by, 1, c);
            if (tipo == 3) {
                // The mirrored line over the same width turns the diagonal into a cross. Here dx,
                // dy are the coordinates of its end, not differences.
                double cx = s, cy = yAlto, dx = s + h, dy = yBasso;
                if (RitagliaSegmento(cx, cy, dx, dy, x1, x2, yBasso, yAlto))
                    g.DisLinea(cx, cy, dx, dy, 1, c);
            }
        }
    } else if (tipo == 2) {
        int n = 0;
        // The first row lies half a pitch under the top, so a band no thicker than half a pitch
        // gets no dashes. Dashes and gaps are one pitch long: in a width of 100 with a pitch of 10
        // they run 5-15, 25-35 and so on to 85-95.
        for (double y = yAlto - passo / 2; y > yBasso && n < maxLinee; y -= passo, ++n)
            for (double x = x1 + passo / 2; x + passo <= x2 - passo / 4; x += passo * 2)   // the dashes stay inside the band
                g.DisLinea(x, y, x + passo, y, 1, c);
    }
}

std::string NumeroStrato(double v, int decimali)
{
    return vantor::FormatFloat(decimali == 0 ? "0" : decimali == 1 ? "0.0" : "0.00", v);
}

} // namespace

namespace {

const vantor2::TColStrato& ColonnaStrati(const nubrel::TInputMovra& m, int k)
{
    // Columns are numbered from 1, so 0 is refused too. The upper bound is the capacity of the
    // array, not the number of columns in the model: the loops that draw every column limit k to
    // that count themselves.
    if (k < 1 || k > vantor2::TDatiStrati::MaxColonne)
        throw vantor::ERangeError("colonna stratigrafica " + std::to_string(k));
    return m.ColonneStratigrafiche->Dati().Colonne[k];
}

double ProfonditaColonna(const vantor2::TColStrato& c)
{
    // Uses the same limit on the strata and the same zero for a negative thickness as
    // DisegnaColonnaStratigrafica. If the two differed, the outline would not end at the bottom of
    // the last band.
    double d = 0;
    for (int i = 1; i <= std::min<int>(c.NumStrati, vantor2::TColStrato::MaxStrati); ++i)
        d += std::max(0.0, static_cast<double>(c.Strati[i].Val[vantor2::TStrato::Spessore]));
    return d;
}

} // namespace

void CalcolaGeometriaStratigrafia(bool disegna, const vantor2::TColStrato& colonna, double profondita,
                                  vantor::TInputGr* pannello, std::vector<vantor::TPointD>& Terr)
{
    // The width comes from the strata of the column, while the bottom comes from the argument; the
    // callers here pass the sum of the same strata. A depth of 1200 gives a width of 400, one of
    // 300 the minimum of 150.
    const double larghezza = std::max(150.0, ProfonditaColonna(colonna) / 3);
    Terr = {{0, 0}, {larghezza, 0}, {larghezza, -profondita}, {0, -profondita}};
    // With `disegna` false the panel is not touched, which is why EstensioneColonnaStratigrafica
    // can pass a null pointer.
    if (disegna && pannello) {
        pannello->DisLinea(0, -profondita, larghezza, -profondita, 1, NeroGeo);
        pannello->DisLinea(0, 0, 0, -profondita, 1.5, NeroGeo);
        pannello->DisLinea(larghezza, 0, larghezza, -profondita, 1.5, NeroGeo);
        // Ground line, a little wider than the column.
        pannello->DisLinea(-20, 0, larghezza + 60, 0, 2, NeroGeo);
    }
}

std::vector<TBandaStrato> DisegnaColonnaStratigrafica(bool falda, const vantor2::TColStrato& colonna,
                                                      const std::vector<vantor::TPointD>& Terr, vantor::TInputGr& g,
                                                      double profFalda)
{
    if (Terr.size() < 4)
        throw vantor::ERangeError("contorno della colonna stratigrafica");
    const double x1 = Terr[0].X, x2 = Terr[1].X, y0 = Terr[0].Y;
    const int n = std::min<int>(colonna.NumStrati, vantor2::TColStrato::MaxStrati);
    std::vector<TBandaStrato> bande;
    double z = 0;
    // Lines 13 pixels apart: the descenders of one line clear the next.
    const double hTesto = 9, interlinea = 13;
    for (int i = 1; i <= n; ++i) {
        const auto& s = colonna.Strati[i];
        const double sp = std::max(0.0, static_cast<double>(s.Val[vantor2::TStrato::Spessore]));
        const TRetino r = RetiniStrati[std::min<int>(s.Simbolo, 13)];
        TBandaStrato b{i, y0 - z, y0 - z - sp, r.colore};
        bande.push_back(b);
        g.DisPolyLinea({{x1, b.yAlto}, {x2, b.yAlto}, {x2, b.yBasso}, {x1, b.yBasso}}, true, 0, r.colore,
                        vantor::TStileLinea::Nessuna, r.colore, vantor::TStileRiempimento::Pieno);
        TratteggiaStrato(g, r.tratteggio, x1, x2, b.yBasso, b.yAlto);
        // Depth tick and value on the axis at the left.
        g.DisLinea(-40, b.yBasso, x1, b.yBasso, 1, NeroGeo);
        // R_Scala is pixels per world unit, so an offset meant in pixels is divided by it before
        // it is added to a world coordinate. The same conversion recurs in the labels below.
        g.DisTestoPixel(-45, b.yBasso + 4 / g.R_Scala(), NumeroStrato(z + sp, 0), 'R', 8, NeroGeo);
        // Labels beside the band, from its top: the name, then each datum
        // with its colon and value in a column of their own (the stroke font
        // is proportional: padding with spaces does not line them up).
        const bool coesivo = s.Val[vantor2::TStrato::CoesioneNonDrenata] > 0;
        // An undrained cohesion above zero makes the stratum cohesive: the last line then shows Cu
        // and its value, otherwise the drained cohesion C. Label and value must follow the same
        // choice.
        const std::string voci[5] = {s.Nome, "Spess.", "Peso", "Ang. Attr.", coesivo ? "Cu" : "C"};
        const std::string valori[5] = {
            "", ": " + NumeroStrato(sp, 0) + " cm",
            ": " + NumeroStrato(s.Val[vantor2::TStrato::PesoVolume], 0) + " daN/m³",
            ": " + NumeroStrato(s.Val[vantor2::TStrato::AngoloAttrito], 1) + "°",
            ": " +
                NumeroStrato(s.Val[coesivo ? vantor2::TStrato::CoesioneNonDrenata : vantor2::TStrato::Coesione], 2) +
                " daN/cm²"};
        // The labels in a smaller type where the widest line would run past
        // the picture's right edge (a shallow column leaves less room).
        auto colonna = [&](double h) {
            // Within the loop this lambda's name hides the soil-column parameter: it returns the
            // width in pixels of the widest label plus a gap of 2. The stratum's name, entry 0, is
            // left out because it has no value beside it.
            double c = 0;
            for (int k = 1; k < 5; ++k)
                c = std::max(c, TDisegnoSoftware::LarghezzaTesto(voci[k], h));
            return c + 2;
        };
        auto riga = [&](double h) {
            double w = TDisegnoSoftware::LarghezzaTesto(voci[0], h);
            for (int k = 1; k < 5; ++k)
                w = std::max(w, colonna(h) + TDisegnoSoftware::LarghezzaTesto(valori[k], h));
            return w;
        };
        // Pixels left between the band and the right edge, less the 8 by which the labels stand
        // off the band and 2 to spare.
        const double spazio = g.LarghezzaPixel() - g.ConvDisToVid(x2, 0).X - 8 - 2;
        double h = hTesto;
        // The type shrinks in proportion to the room, down to 6: with 90 pixels free and a widest
        // line of 120 it becomes 9 · 90 / 120 = 6.75. Where no room is left at all the normal size
        // stays.
        if (riga(h) > spazio && spazio > 0)
            h = std::max(6.0, hTesto * spazio / riga(hTesto));
        const double colonnaValori = colonna(h);
        // As many lines as the band holds, at least the name.
        const double altezzaPx = sp * g.R_Scala();
        // A band 45 pixels high holds 45 / 13 = 3 lines: the name, the thickness and the unit
        // weight. The lower bound keeps the name on a band thinner than one line.
        const int nr = std::clamp(static_cast<int>(altezzaPx / interlinea), 1, 5);
        for (int k = 0; k < nr; ++k) {
            // The line positions use the normal text height even when the type was reduced, so the
            // spacing and the count of lines above stay valid.
            const double xr = x2 + 8 / g.R_Scala(), yr = b.yAlto - (3 + hTesto + k * interlinea) / g.R_Scala();
            g.DisTestoPixel(xr, yr, voci[k], 'L', h, NeroGeo);
            if (valori[k].empty())
                continue;
            const double xv = xr + colonnaValori / g.R_Scala();
            // The stroke font has the square but not the cube: a raised 3.
            const auto cubo = valori[k].find("m³");
            if (cubo == std::string::npos) {
                g.DisTestoPixel(xv, yr, valori[k], 'L', h, NeroGeo);
                continue;
            }
            // Keeps the text up to and including the "m"; the raised digit is then placed by the
            // measured width of this part.
            const std::string testa = valori[k].substr(0, cubo + 1);
            g.DisTestoPixel(xv, yr, testa, 'L', h, NeroGeo);
            g.DisTestoPixel(xv + (TDisegnoSoftware::LarghezzaTesto(testa, h) + 1) / g.R_Scala(),
                            yr + h * 0.45 / g.R_Scala(), "3", 'L', h * 0.65, NeroGeo);
        }
        z += sp;
    }
    // The boundaries over every band: the fill of the band below would
    // cover a line drawn with the band above it.
    for (const auto& b : bande)
        g.DisLinea(x1, b.yBasso, x2, b.yBasso, 1, NeroGeo);
    g.DisLinea(-40, y0, -40, y0 - z, 1, NeroGeo);
    g.DisTestoPixel(-45, y0 + 22 / g.R_Scala(), "Z [cm]", 'R', 9, NeroGeo);
    g.DisTestoPixel(-45, y0 - 6 / g.R_Scala(), "0", 'R', 8, NeroGeo);
    // A water table below the last stratum is not drawn, since its line would fall outside the
    // outline.
    if (profFalda <= z)
        DisegnaFaldaStratigrafia(falda, g, Terr, profFalda);
    return bande;
}

void DisegnaFaldaStratigrafia(bool falda, vantor::TInputGr& g, const std::vector<vantor::TPointD>& Terr,
                              double profFalda)
{
    if (!falda || profFalda < 0 || Terr.size() < 2)
        return;
    const double x1 = Terr[0].X, x2 = Terr[1].X, yf = Terr[0].Y - profFalda;
    g.DisLinea(x1 - 30, yf, x2 + 10, yf, 2, AzzurroGeo);
    g.DisTestoPixel(x1 + 4 / g.R_Scala(), yf + 3 / g.R_Scala(), "Falda", 'L', 8, AzzurroGeo);
}


void EstensioneColonnaStratigrafica(const nubrel::TInputMovra& m, int k, std::vector<vantor::TPointD>& Terr,
                                    double& MinX, double& MaxX, double& MinY, double& MaxY)
{
    const auto& c = ColonnaStrati(m, k);
    const double D = ProfonditaColonna(c);
    CalcolaGeometriaStratigrafia(false, c, D, nullptr, Terr);
    double xmin = Terr[0].X, xmax = xmin, ymin = Terr[0].Y, ymax = ymin;
    // Only the two ground corners are scanned; the bottom is set from D just below. With the
    // ground at 0 that test holds for every depth and ymin becomes -D.
    for (std::size_t i = 0; i < 2; ++i) {
        xmin = std::min(xmin, Terr[i].X);
        xmax = std::max(xmax, Terr[i].X);
        ymin = std::min(ymin, Terr[i].Y);
        ymax = std::max(ymax, Terr[i].Y);
    }
    if (D >= ymax / 2)
        ymin = ymax - D;
    // Room, in world units, for the depth axis at the left and the strata labels at the right. A
    // column 600 deep is 200 wide, so its panel spans -120 to 480 across and -600 to 60 upwards.
    MinX = xmin - 120;
    MaxX = xmax + 280;
    // Room above the ground for the column's name.
    MinY = ymin;
    MaxY = ymax + 60;
}

std::vector<TBandaStrato> DisegnaPannelloStratigrafia(const nubrel::TInputMovra& m, int k, vantor::TInputGr& g,
                                                      std::vector<vantor::TPointD>& Terr)
{
    const auto& c = ColonnaStrati(m, k);
    const double d = ProfonditaColonna(c);
    // The first call only fills Terr, which the strata need. The outline is drawn by the second
    // call, after the bands, because their fills would cover it.
    CalcolaGeometriaStratigrafia(false, c, d, &g, Terr);
    auto bande = DisegnaColonnaStratigrafica(c.PresFalda, c, Terr, g, c.ProfFalda);
    CalcolaGeometriaStratigrafia(true, c, d, &g, Terr);
    // A name stays legible on a deep column, and never outgrows the panel.
    g.DisTestoPixel((Terr[0].X + Terr[1].X) / 2, Terr[0].Y + 20, c.Nome, 'C', std::clamp(40 * g.R_Scala(), 8.0, 24.0),
                    NavyGeo);
    return bande;
}

vantor::TBitmap DisegnoStratigrafia(const nubrel::TInputMovra& m, int k, int larghezza, int altezza)
{
    const auto g = PannelloStratigrafia(larghezza, altezza);
    std::vector<vantor::TPointD> Terr;
    double MinX, MaxX, MinY, MaxY;
    EstensioneColonnaStratigrafica(m, k, Terr, MinX, MaxX, MinY, MaxY);
    // The scale must be set between the extent and the drawing: every pixel offset and text
    // position in the drawing depends on it.
    g->CalcolaScala(MinX, MinY, MaxX, MaxY);
    DisegnaPannelloStratigrafia(m, k, *g, Terr);
    return g->Bitmap();
}

void InserisciImmagineStratigrafia(const nubrel::TInputMovra& m, int n)
{
    // The picture the settings window saved, else the column drawn now.
    std::error_code ec;
    const fs::path f = fs::path(PathArchTmpRel) / ("Stratigrafia " + std::to_string(n) + ".bmp");
    // The file name must match the one SalvaStratigrafie writes. With the error code passed, a
    // path that cannot be examined counts as no file and the column is drawn.
    if (!PathArchTmpRel.empty() && fs::is_regular_file(f, ec))
        StampaImmagineFile(f, 2, 100);
    else
        vantor::Rtf_StampaImmagineCR(DisegnoStratigrafia(m, n), 2, 1, 0, false, 0, 0, vantor::clNone, 0, false, false,
                                     false, false, 100);
}

std::vector<fs::path> SalvaStratigrafie(const nubrel::TInputMovra& m, const fs::path& cartella)
{
    std::vector<fs::path> file;
    const int n = std::clamp(m.ColonneStratigrafiche->numColonne(), 0, vantor2::TDatiStrati::MaxColonne);
    for (int k = 1; k <= n; ++k) {
        const fs::path f = cartella / ("Stratigrafia " + std::to_string(k) + ".bmp");
        DisegnoStratigrafia(m, k).SalvaBmp(f);
        file.push_back(f);
    }
    return file;
}

// ---------------------------------------------------------------------------
// Settings record

bool flagAttRelGeo = false;

bool ImpostazioniGeotecnicheAbilitate() { return false; }

void ScriviImpGeo(const fs::path& file) { ScriviImpGeoFile(ImpRelGeo, file); }

void LeggiImpGeo(const fs::path& file)
{
    // Read whole before anything changes: a damaged file keeps the settings.
    ImpRelGeo = LeggiImpGeoFile(file);
}

void ScriviPremessaGeotecnica(const nubrel::TInputMovra& m, std::vector<std::string>& righe)
{
    righe = RigheImpGeoDaParagrafi(TestoPremessaGeotecnica(m));
}
void ScriviCaratterizzazioneGeotecnica(const nubrel::TInputMovra& m, std::vector<std::string>& righe)
{
    righe = RigheImpGeoDaParagrafi(TestoCaratterizzazioneGeotecnica(m));
}
void ScriviCampagnaIndagini(const nubrel::TInputMovra&, std::vector<std::string>& righe)
{
    righe = RigheImpGeoDaParagrafi(TestoCampagnaIndagini());
}
void ScriviSceltaTipologieFondazione(const nubrel::TInputMovra& m, std::vector<std::string>& righe)
{
    righe = RigheImpGeoDaParagrafi(TestoSceltaTipologieFondazione(m));
}
void ScriviIpotesiAnalisiGeotecnica(const nubrel::TInputMovra&, std::vector<std::string>& righe)
{
    righe = RigheImpGeoDaParagrafi(TestoIpotesiAnalisiGeotecnica());
}

namespace {

void StampaRigheGeo(const std::vector<std::string>& righe) { StampaTestoImpostazioniGeo(righe); }

void SezioneGeo(const std::string& titolo, const std::vector<std::string>& righe)
{
    StampaRigaIntestazione(titolo, true, 3);
    StampaRigheGeo(righe);
    RigaVuota();
}

} // namespace

void StampaDatiRelazioneGeotecnica(const nubrel::TInputMovra& m, const fs::path& cartella)
{
    const auto& g = ImpRelGeo;
    if (!g.nomeGeo.empty()) {
        vantor::StampaAlign = 3;
        vantor::StampaCr3("La caratterizzazione geologica del sito è riportata nella relazione geologica a firma del "
                          "Dott. Geologo " + g.nomeGeo + ".");
        RigaVuota();
    }
    SezioneGeo("Descrizione dell'opera e degli interventi", g.descrOpera);
    SezioneGeo("Descrizione del programma delle indagini e delle prove geotecniche", g.descrProgGeo);
    SezioneGeo("Problemi geotecnici e scelte tipologiche", g.problGeo);
    SezioneGeo("Scelta del tipo di fondazioni", g.sceltaTipFond);
    SezioneGeo("Ipotesi assunte ed analisi dei risultati nei riguardi del complesso terreno-opera di fondazione",
            g.ipot_Assunte);
    // Names and pictures are paired by position; entries beyond the shorter list are ignored.
    const std::size_t np = std::min(g.nomePiano.size(), g.sPiano.size());
    if (np > 0) {
        StampaRigaIntestazione("Piante fondazioni.", true, 3);
        for (std::size_t i = 0; i < np; ++i) {
            StampaRigaFormattata(g.nomePiano[i], false, 2);
            StampaImmagineFile(cartella / (g.sPiano[i] + ".bmp"), 2, 100);
            RigaVuota();
        }
    }
    const int nc = std::clamp(m.ColonneStratigrafiche->numColonne(), 0, vantor2::TDatiStrati::MaxColonne);
    if (nc > 0) {
        StampaRigaIntestazione("Colonne stratigrafiche.", true, 3);
        for (int k = 1; k <= nc; ++k) {
            // Drawn from the model each time, unlike InserisciImmagineStratigrafia, which prefers
            // a saved picture.
            vantor::Rtf_StampaImmagineCR(DisegnoStratigrafia(m, k), 2, 1, 0, false, 0, 0, vantor::clNone, 0, false,
                                         false, false, false, 100);
            RigaVuota();
        }
    }
}

} // namespace report
