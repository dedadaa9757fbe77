// Straight bars and stubs of the spans of a beam line, the bar lines in
// elevation and the polyline helpers of the joining steps.
#include "checks/bars/UFerriTravata_Campata.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using checkdata::TPuntoFerro;

constexpr double ftcPi = 3.14159265358979323846;

// The section angles are whole degrees, so the tolerance only absorbs the float conversion: 90
// matches 90.0 and never 89 or 91.
bool ftcAngoloVale(int32_t angolo, float valore) { return std::fabs(static_cast<float>(angolo) - valore) <= 0.001f; }

uint8_t ftcDiametroByte(float d)
{
    // Rounds before clamping, so 15.6 is stored as 16, while 300 saturates at 255 instead of
    // wrapping round to 44 in the byte.
    const long v = std::lround(d);
    return static_cast<uint8_t>(std::clamp<long>(v, 0, 255));
}

// Value j of a row, 0 where the row is short: a section the caller did not
// give needs no bars.
int32_t ftcValore(const std::vector<int32_t>& riga, std::size_t j) { return j < riga.size() ? riga[j] : 0; }

// The range da..a includes both ends. The search starts from 0, so an empty range (da > a) or a
// row that is too short gives 0; DisponiFerriDirittiMonconi relies on this when few divisions
// leave no middle stations.
int32_t ftcMassimo(const std::vector<int32_t>& c, int da, int a)
{
    int32_t m = 0;
    for (int j = da; j <= a; ++j)
        m = std::max(m, ftcValore(c, static_cast<std::size_t>(j)));
    return m;
}

float ftcDistanza(const TPuntoFerro& a, const TPuntoFerro& b)
{
    // The differences and the root are taken in double and only the result is narrowed, which
    // keeps small distances between large coordinates meaningful.
    return static_cast<float>(std::hypot(double(b.x) - a.x, double(b.y) - a.y));
}

} // namespace

// Makes element `indice` writable in the four parallel lists, which always end up with the same
// length. They finish exactly at that element: going from index 1 to 3 keeps 0 and 1 and adds
// empty entries at 2 and 3, whereas a lower index cuts off the entries after it. Spans are
// therefore to be written in ascending order.
void TFerriDiritti::Dimensiona(int32_t indice)
{
    // A negative index still leaves one element, so callers that clamp their own index to 0 can
    // write without a further check.
    const std::size_t n = static_cast<std::size_t>(std::max(0, indice)) + 1;
    // This is the index of the last span sized, not the number of spans: with three spans it holds
    // 2.
    nCampata = indice;
    nFerriCampata.resize(n, 0);
    fi.resize(n, 0);
    Coordinate.resize(n);
    Reggistaffe.resize(n, false);
}

// Gives the caller pointers to the members of this object, so that all sixteen groups can be
// handled in one loop. The pointers own nothing and are valid only while this object lives and is
// not moved elsewhere.
std::vector<TFerriDiritti*> TFerroCampata::Gruppi()
{
    return {&FerriDirittiSuperiori, &FerriDirittiInferiori, &FerriSagomati,      &FerriSagomatiAggiuntivi,
            &FerriMonconiSupSx1,    &FerriMonconiSupSx2,    &FerriMonconiSupSx3, &FerriMonconiSupDx1,
            &FerriMonconiSupDx2,    &FerriMonconiSupDx3,    &FerriMonconiInfSx1, &FerriMonconiInfSx2,
            &FerriMonconiInfSx3,    &FerriMonconiInfDx1,    &FerriMonconiInfDx2, &FerriMonconiInfDx3};
}

// ---------------------------------------------------------------------------

float CalcolaLunghezzaAncoraggio(uint8_t AncoraggioDaMateriali, uint8_t Uncino, uint8_t Piegatura,
                                 uint8_t ModoAncoraggio, uint8_t SenzaMinimoBase, int32_t MultiploDiametro, float fyk,
                                 float fck, float fctk, float GammaC, float GammaS, float Diametro, float Larghezza,
                                 float LunghezzaBase, float& Riduzione, const TAncoraggioBarra& Barra,
                                 vantor::TNormativa Norma)
{
    // fctk,0.05 = 0.7 x 0.30 fck^(2/3) (NTC 2018 §11.2.10.2) where only fck is given.
    const double fctkDaFck = fck > 0 ? 10.0 * 0.21 * std::pow(fck / 10.0, 2.0 / 3.0) : 0.0;
    // A given fctk wins over the one derived from fck. The formula works on a tenth of the input
    // and scales the result back: fck = 270 gives 27^(2/3) = 9, then 0.21 x 9 = 1.89, so 18.9 in
    // the units of the input.
    const TMaterialiAncoraggio m{fyk, GammaS, fctk > 0 ? fctk : static_cast<float>(fctkDaFck), GammaC, Norma};
    // The code's design anchorage length of this bar end: no rule below
    // gives less.
    const double lbd = LunghezzaAncoraggio(Diametro, m, Barra);
    double l = 0;
    // This mode returns early and leaves Riduzione untouched, so a caller that reads it must have
    // set it beforehand.
    if (ModoAncoraggio == 1) {
        // No bond strength: the bar gets the anchorage of its diameter
        // multiple rather than an infinite or zero length.
        l = lbd > 0 ? lbd : double(MultiploDiametro) * Diametro;
        if (l < 100)
            l = 100;
        if (!SenzaMinimoBase) {
            // The minimum is measured from the support's axis: half the width plus the base
            // length. With a width of 400 and a base of 500, u is 700; a length of 650 is replaced
            // by 1.2 x 700 = 840, while 720 is kept as it is.
            const double u = 0.5 * Larghezza + LunghezzaBase;
            if (l < u)
                l = 1.2 * u;
        }
        return static_cast<float>(l);
    }
    // From here on the output is always defined: 0 unless the bent-hook branch below computes a
    // reduction.
    Riduzione = 0;
    // The code's bond (of the bar's place, of its diameter) on 1.25 fyk,
    // the stress the anchorages of a node's beam bars develop (NTC 2018
    // §7.4.6.2.1), with fctk from fck.
    const TMaterialiAncoraggio mFck{fyk, GammaS, static_cast<float>(fctkDaFck), GammaC, Norma};
    const double lFck = LunghezzaAncoraggioBase(Diametro, mFck, Barra.BuonaAderenza, 1.25f * fyk);
    // Without a usable bond length from the materials, the choice falls back on the number of
    // diameters, so l is never taken from a zero result.
    if (AncoraggioDaMateriali == 1 && lFck > 0)
        l = lFck;
    else
        l = double(MultiploDiametro) * Diametro;
    // A number of diameters is a floor, never in place of the code's length.
    l = std::max(l, lbd);
    if (Uncino == 1 && Piegatura == 1) {
        // Counted from 6 diameters inside the column's face: from the
        // support's axis that much less.
        Riduzione = static_cast<float>(0.5 * Larghezza - 6.0 * Diametro);
        l -= Riduzione;
        // The reduction can use up most of a short anchorage, so the result is held at 100 at
        // least.
        if (l < 100)
            l = 100;
    }
    return static_cast<float>(l);
}

// Decides the bond condition that CalcolaLunghezzaAncoraggio receives through its Barra argument.
// Copriferro is the cover to the bar's surface, not to its axis; callers that hold the axis depth
// subtract half a diameter first.
TAncoraggioBarra AncoraggioTipoFerro(uint8_t Tipo, float Altezza, float Copriferro, float Diametro)
{
    using namespace checkdata;
    TAncoraggioBarra a;
    const float fi = std::max(0.0f, Diametro), c = std::max(0.0f, Copriferro);
    switch (Tipo) {
    case TF_DirittoSup:
    case TF_MonconeSupSx:
    case TF_MonconeSupDx:
    case TF_DirittoAlaSup:
    case TF_Sagomato:
        // The depth of the bar's axis is cover plus half a diameter: a cover of 32 and a bar of 16
        // give 40. For these types the bond depends on that depth and on the height of the member.
        a.BuonaAderenza = BuonaAderenza(Altezza, c + fi / 2);
        break;
    case TF_DirittoInf:
    case TF_MonconeInfSx:
    case TF_MonconeInfDx:
    case TF_DirittoAlaInf:
        // Within 250 mm of the bottom, or at least 300 mm below the top of
        // a member deeper than 600 mm: good bond whatever the depth (EN
        // 1992-1-1 Fig. 8.2).
        a.BuonaAderenza = true;
        break;
    default:
        // Types not listed keep the defaults of TAncoraggioBarra.
        break;
    }
    return a;
}

// Ultimo is the index of the last point to turn round, not a count. Points after it stay in place:
// with five points and Ultimo = 2 the order becomes 2, 1, 0, 3, 4.
void InvertiPolilinea(TPunti& Punti, int32_t Ultimo)
{
    if (Ultimo <= 0)
        return;
    // An index past the end is cut to the last point. An empty polyline gives -1 here and leaves
    // at the next test, before any iterator is formed.
    const int32_t u = std::min<int32_t>(Ultimo, static_cast<int32_t>(Punti.size()) - 1);
    if (u <= 0)
        return;
    std::reverse(Punti.begin(), Punti.begin() + u + 1);
}

// Sums the segments in double and writes the output in every case: a polyline with no points or
// only one has length 0.
void LunghezzaPolilinea(const TPunti& Punti, float& Lunghezza)
{
    double l = 0;
    for (std::size_t i = 1; i < Punti.size(); ++i)
        l += ftcDistanza(Punti[i - 1], Punti[i]);
    Lunghezza = static_cast<float>(l);
}

void CopiaFerriOtt(const TFerriOtt& Origine, TFerriOtt& Copia)
{
    Copia.nFerriPos = Origine.nFerriPos;
    Copia.fi = Origine.fi;
    Copia.Coordinate = Origine.Coordinate;
    Copia.TipoFerro = Origine.TipoFerro;
    Copia.AncoraggioIniziale = Origine.AncoraggioIniziale;
    Copia.AncoraggioAggiuntoIniziale = Origine.AncoraggioAggiuntoIniziale;
    Copia.AncoraggioFinale = Origine.AncoraggioFinale;
    Copia.AncoraggioAggiuntoFinale = Origine.AncoraggioAggiuntoFinale;
    // The stub-leg flags and the stirrup-holder flags are not the copy's
    // business, but they are kept as long as the entries so that the copy
    // is a sound set.
    Copia.PiegaturaMonconeIniziale.resize(Copia.nFerriPos.size(), false);
    Copia.PiegaturaMonconeFinale.resize(Copia.nFerriPos.size(), false);
    Copia.Reggistaffe.resize(Copia.nFerriPos.size(), false);
}

// Removes the entries with a zero bar count in place and keeps the order of the others. Counts of
// 2, 0, 3, 0 become 2, 3. All the parallel lists shift by the same steps, so that index k means
// the same bar in each of them afterwards.
void CompattaFerriOtt(TFerriOtt& Ferri)
{
    const std::size_t n = Ferri.nFerriPos.size();
    std::size_t k = 0;
    // Checks both positions against the list's own size, because a parallel list may be shorter
    // than nFerriPos.
    auto sposta = [](auto& v, std::size_t da, std::size_t a) {
        if (da < v.size() && a < v.size())
            v[a] = std::move(v[da]);
    };
    // The write position k never passes the read position i, so a count is always tested before it
    // can be overwritten.
    for (std::size_t i = 0; i < n; ++i) {
        if (Ferri.nFerriPos[i] == 0)
            continue;
        // Until the first gap, source and destination are the same entry. Skipping it avoids
        // moving a polyline onto itself, which could leave it empty.
        if (k != i) {
            sposta(Ferri.nFerriPos, i, k);
            sposta(Ferri.fi, i, k);
            sposta(Ferri.Coordinate, i, k);
            sposta(Ferri.TipoFerro, i, k);
            sposta(Ferri.AncoraggioIniziale, i, k);
            sposta(Ferri.AncoraggioAggiuntoIniziale, i, k);
            sposta(Ferri.AncoraggioFinale, i, k);
            sposta(Ferri.AncoraggioAggiuntoFinale, i, k);
            // The flags move with their bar: a flag left behind would mark
            // another bar's leg.
            if (i < Ferri.PiegaturaMonconeIniziale.size() && k < Ferri.PiegaturaMonconeIniziale.size())
                Ferri.PiegaturaMonconeIniziale[k] = Ferri.PiegaturaMonconeIniziale[i];
            if (i < Ferri.PiegaturaMonconeFinale.size() && k < Ferri.PiegaturaMonconeFinale.size())
                Ferri.PiegaturaMonconeFinale[k] = Ferri.PiegaturaMonconeFinale[i];
            if (i < Ferri.Reggistaffe.size() && k < Ferri.Reggistaffe.size())
                Ferri.Reggistaffe[k] = Ferri.Reggistaffe[i];
        }
        ++k;
    }
    // Cuts the leftovers behind the last kept entry. It only shortens: a list that is already
    // shorter than k is not padded.
    auto taglia = [k](auto& v) {
        if (v.size() > k)
            v.resize(k);
    };
    taglia(Ferri.nFerriPos);
    taglia(Ferri.fi);
    taglia(Ferri.Coordinate);
    taglia(Ferri.TipoFerro);
    taglia(Ferri.AncoraggioIniziale);
    taglia(Ferri.AncoraggioAggiuntoIniziale);
    taglia(Ferri.AncoraggioFinale);
    taglia(Ferri.AncoraggioAggiuntoFinale);
    taglia(Ferri.PiegaturaMonconeIniziale);
    taglia(Ferri.PiegaturaMonconeFinale);
    taglia(Ferri.Reggistaffe);
}

// Trims or extends the segment 1-2 so that one of its ends lies on the line a-b. The end nearer to
// that line moves to the crossing: for (0,0)-(10,0) and the line x = 9 the distances are 9 and 1,
// so end 2 becomes (9,0). Note the argument order: Y2 comes last, after the points of the line.
void PortaEstremoSuRetta(float& X1, float& Y1, float& X2, float Xa, float Ya, float Xb, float Yb, float& Y2)
{
    float X = 0, Y = 0;
    int codice = 0;
    vantor::Matematica::IntersSeg(X1, Y1, X2, Y2, Xa, Ya, Xb, Yb, X, Y, codice, 4, 6);
    if (codice == 4 || codice == 5)
        return; // parallel: no crossing to move to
    const double d1 = std::fabs(vantor::Matematica::DistPuntoRetta(Xa, Ya, Xb, Yb, X1, Y1));
    const double d2 = std::fabs(vantor::Matematica::DistPuntoRetta(Xa, Ya, Xb, Yb, X2, Y2));
    // At equal distances neither branch runs and the segment stays as it was, since there is no
    // nearer end to choose.
    if (d1 < d2) {
        X1 = X;
        Y1 = Y;
    } else if (d2 < d1) {
        X2 = X;
        Y2 = Y;
    }
}

// Records how far each end of bar Riga has moved between the two sets. Row Riga must mean the same
// bar in both, so neither set may be compacted between the extension and this call.
void RegistraAncoraggiAllungamento(int32_t /*Quale*/, int32_t Riga, const TFerriOtt& Modificato, TFerriOtt& Originale)
{
    // The lists are brought to the length of the bar list before any early return, so they can be
    // indexed by bar afterwards even when Riga is not valid.
    const std::size_t n = Originale.nFerriPos.size();
    Originale.AncoraggioIniziale.resize(n, 0);
    Originale.AncoraggioAggiuntoIniziale.resize(n, 0);
    Originale.AncoraggioFinale.resize(n, 0);
    Originale.AncoraggioAggiuntoFinale.resize(n, 0);
    if (Riga < 0)
        return;
    const std::size_t r = static_cast<std::size_t>(Riga);
    if (r >= n || r >= Originale.Coordinate.size() || r >= Modificato.Coordinate.size())
        return;
    const TPunti& a = Originale.Coordinate[r];
    const TPunti& b = Modificato.Coordinate[r];
    if (a.empty() || b.empty())
        return;
    // An anchorage above 0.1 counts as already recorded and is kept, so repeated extensions do not
    // overwrite the first value. Otherwise the distance between the old and the new end point is
    // stored as a whole number: a shift of 350.4 gives 350.
    if (std::fabs(Originale.AncoraggioIniziale[r]) <= 0.1f)
        Originale.AncoraggioIniziale[r] = std::round(ftcDistanza(a.front(), b.front()));
    if (std::fabs(Originale.AncoraggioFinale[r]) <= 0.1f) {
        Originale.AncoraggioFinale[r] = std::round(ftcDistanza(a.back(), b.back()));
        Originale.AncoraggioAggiuntoFinale[r] = 0;
    }
}

// Gives two sets of horizontal abscissae: the whole chain divided evenly, and each span divided
// evenly from where it starts. Two level spans of 4000 and 2000 with four divisions give chain
// stations 0, 1500, 3000, 4500, 6000, while the second span has 4000, 4500, 5000, 5500, 6000.
void CalcolaAscisseSuddivisione(int32_t nCampate, int32_t nDiv, const TVettS& Lunghezze, const TVettS& Inclinazioni,
                                TVettS& AscisseTravata, TMatS& AscisseCampate)
{
    const int32_t n = std::max(0, nCampate);
    // At most 8 divisions, because every row has exactly 9 places. With fewer divisions the places
    // after station `div` stay 0 and must not be read as abscissae.
    const int32_t div = std::clamp(nDiv, 1, 8);
    // Horizontal length of span i. A span without a given length counts as 0 and one without an
    // inclination counts as level.
    auto proiezione = [&](int32_t i) {
        const float l = static_cast<std::size_t>(i) < Lunghezze.size() ? Lunghezze[i] : 0.0f;
        const float a = static_cast<std::size_t>(i) < Inclinazioni.size() ? Inclinazioni[i] : 0.0f;
        return std::cos(double(a)) * l;
    };
    double H = 0;
    for (int32_t i = 0; i < n; ++i)
        H += proiezione(i);
    AscisseTravata.assign(9, 0.0f);
    for (int32_t j = 0; j <= div; ++j)
        AscisseTravata[j] = static_cast<float>(j * H / div);
    AscisseCampate.assign(n, TVettS(9, 0.0f));
    // Running start of the current span. It must be advanced only after the stations of the span
    // are written, so that the last station of one span coincides with the first of the next.
    double prima = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double p = proiezione(i);
        for (int32_t j = 0; j <= div; ++j)
            AscisseCampate[i][j] = static_cast<float>(prima + j * p / div);
        prima += p;
    }
}

// ---------------------------------------------------------------------------

void AltezzaCopriferroSezione(char16_t Forma, int32_t Angolo, const std::vector<float>& Dim, float& h, float& c)
{
    // Both outputs stay 0 for a shape or an angle that is not handled, which callers can take as
    // "height not known".
    h = 0;
    c = 0;
    auto D = [&](std::size_t i) { return i < Dim.size() ? Dim[i] : 0.0f; };
    const bool dritta = ftcAngoloVale(Angolo, 0) || ftcAngoloVale(Angolo, 180) || ftcAngoloVale(Angolo, 360);
    const bool ruotata = ftcAngoloVale(Angolo, 90) || ftcAngoloVale(Angolo, 270);
    switch (FormaSezione(Forma)) {
    case TFormaSezione::Rettangolare:
        // Turning a rectangle by a quarter swaps the side that acts as height: dimensions 300,
        // 500, 40 give h = 500 upright and h = 300 at 90 degrees, with cover 40 in both cases.
        if (dritta) {
            h = D(1);
            c = D(2);
        } else if (ruotata) {
            h = D(0);
            c = D(2);
        }
        break;
    case TFormaSezione::aT:
        // Flanged shapes are read only when upright; their height is the sum of the parts stacked
        // along it. At 90 or 270 degrees h and c stay 0.
        if (dritta) {
            h = D(3) + D(4);
            c = D(5);
        }
        break;
    case TFormaSezione::DoppioT:
        if (dritta) {
            h = D(5) + D(6) + D(7);
            c = D(8);
        }
        break;
    case TFormaSezione::aCroce:
        if (dritta) {
            h = D(3) + D(4) + D(5);
            c = D(6);
        }
        break;
    default:
        break;
    }
}

// Tells for each layer whether the stubs of the two ends come so close that they are better
// joined. Both layers are judged with the same anchorage La, so a caller with two different
// lengths has to call twice.
void ValutaUnioneMonconiCampata(bool CampataPrefabbricata, const std::vector<int32_t>& Inf,
                                const std::vector<int32_t>& Sup, float L, float Ottavo, float La, bool& UnisciSup,
                                bool& UnisciInf)
{
    UnisciSup = UnisciInf = false;
    if (CampataPrefabbricata)
        return;
    auto flag = [&](const std::vector<int32_t>& C) {
        // The largest count of the middle stations is what through bars would cover. eS and eE are
        // then the farthest station from each end that needs more than that, as a number of
        // eighths from 0 to 3.
        const int32_t d = std::max({0, ftcValore(C, 3), ftcValore(C, 4), ftcValore(C, 5)});
        const int eS = ftcValore(C, 2) > d ? 3 : ftcValore(C, 1) > d ? 2 : ftcValore(C, 0) > d ? 1 : 0;
        const int eE = ftcValore(C, 6) > d ? 3 : ftcValore(C, 7) > d ? 2 : ftcValore(C, 8) > d ? 1 : 0;
        // Joins when less than one eighth would remain between the anchored stubs. With L = 4000,
        // eighths of 500 and eS = eE = 3: La = 600 leaves -200 and joins, while La = 200 leaves
        // 600 and does not.
        return Ottavo > L - (eS + eE) * Ottavo - 2.0f * La;
    };
    UnisciSup = flag(Sup);
    UnisciInf = flag(Inf);
}

namespace {

// One layer of a span while its bars are decided.
struct TStratoCampata {
    std::vector<int32_t> C;   // station counts 0..8
    int32_t n = 0;            // straight bars
    // These totals decide whether an end gets stubs at all. The groups below are recomputed from
    // the station counts and n, so any change to n has to come before the groups are formed.
    int32_t Sx = 0, Dx = 0;   // stub bars at the start and at the end
    int32_t gSx[4]{}, gDx[4]{}; // stub groups by length index 1..3
    // -1 means no polyline. Index 0 is unused, so that k is directly the number of steps a stub
    // reaches into the span.
    int iSx[4]{-1, -1, -1, -1}, iDx[4]{-1, -1, -1, -1}; // their polylines in FerriCampata
};

// Pairs the stubs of the two ends and turns each pair into one through bar: n = 3 with 2 stubs at
// the start and 4 at the end becomes n = 5 with 0 and 2. A second call changes nothing, as one end
// is then empty.
void ftcUnisciPiuCorto(TStratoCampata& s)
{
    if (s.Sx >= 1 && s.Dx >= 1) {
        const int32_t m = std::min(s.Sx, s.Dx);
        s.n += m;
        s.Sx -= m;
        s.Dx -= m;
    }
}

// Stub groups of one end: g3 bars reach the third station, g2 the second,
// g1 only the first, so that every station keeps its count.
void ftcGruppiEstremo(const TStratoCampata& s, bool inizio, int32_t g[4])
{
    // Stations are read from the middle outwards. With counts 6, 4, 3 at the start and n = 2 the
    // needs are 4, 2, 1, so g[3] = 1, g[2] = 2 - 1 = 1 and g[1] = 4 - 2 = 2; the first station
    // then has 2 + 2 + 1 + 1 = 6 bars.
    const int32_t e3 = ftcValore(s.C, inizio ? 2 : 6) - s.n;
    const int32_t e2 = ftcValore(s.C, inizio ? 1 : 7) - s.n;
    const int32_t e1 = ftcValore(s.C, inizio ? 0 : 8) - s.n;
    g[3] = e3 >= 1 ? e3 : 0;
    g[2] = (e2 >= 1 && e2 >= g[3]) ? e2 - g[3] : 0;
    // The bars already laid reach the first station: only the rest is a
    // new group (the bars of the second station that were not laid are
    // not counted as if they had been).
    g[1] = (e1 >= 1 && e1 >= g[2] + g[3]) ? e1 - (g[2] + g[3]) : 0;
}

} // namespace

// Designs the bars of one span and writes them as element IndiceCampata of all sixteen groups.
// First n, Sx and Dx are settled for each layer, then the stub groups are formed and drawn, then
// late joins still change the counts; only after that are the straight lines drawn and the groups
// written.
void GeneraFerriCampata(const TDatiFerriCampata& d, TMatCoordinateFerri& FerriCampata, TFerroCampata& FerroCampata,
                        TMatI& NumFerriInfStazioni, TMatI& NumFerriSupStazioni)
{
    // 1. Section height, cover, critical length.
    float h = 0, c = 0;
    AltezzaCopriferroSezione(d.FormaSezione, d.AngoloSezione, d.DimSezione, h, c);
    // A rectangle at an angle that is not a multiple of 90 degrees has no height yet; it takes its
    // second dimension, while the cover stays 0.
    if (h == 0 && FormaSezione(d.FormaSezione) == TFormaSezione::Rettangolare && d.DimSezione.size() > 1)
        h = d.DimSezione[1];
    const float lcr = (d.RegoleEurocodice && d.ClasseDuttilita == 1) ? 1.5f * h : h;
    const float L = d.LuceCampata;

    // 2. Station counts.
    TStratoCampata sup, inf;
    sup.C.assign(9, 0);
    inf.C.assign(9, 0);
    const int32_t nAste = std::max<int32_t>(1, d.NumAste);
    // The helper below returns a reference, so a missing row needs an empty vector that outlives
    // the call. It is const and can be shared.
    static const std::vector<int32_t> ftcVuota;
    auto riga = [](const TMatI& m, std::size_t i) -> const std::vector<int32_t>& {
        return i < m.size() ? m[i] : ftcVuota;
    };
    if (nAste == 1) {
        for (std::size_t j = 0; j < 9; ++j) {
            sup.C[j] = ftcValore(riga(d.NumFerriSupSezioni, 0), j);
            inf.C[j] = ftcValore(riga(d.NumFerriInfSezioni, 0), j);
        }
    } else {
        TVettS S;
        TMatS X;
        CalcolaAscisseSuddivisione(nAste, 8, d.LungAste, d.InclAste, S, X);
        const std::size_t ultima = static_cast<std::size_t>(nAste - 1);
        sup.C[0] = ftcValore(riga(d.NumFerriSupSezioni, 0), 0);
        inf.C[0] = ftcValore(riga(d.NumFerriInfSezioni, 0), 0);
        sup.C[8] = ftcValore(riga(d.NumFerriSupSezioni, ultima), 8);
        inf.C[8] = ftcValore(riga(d.NumFerriInfSezioni, ultima), 8);
        const float tol = 0.001f; // a section on a neighbour station belongs to both
        // The nine stations divide the whole chain, while the sections belong to the single
        // elements. Each inner station takes the largest count found between its two neighbours,
        // so a peak between stations is not lost. For two level elements of 4000, station 3 lies
        // at 3000 and looks from 2000 to 4000, including the first section of the second element.
        for (int k = 1; k <= 7; ++k) {
            int32_t ms = 0, mi = 0;
            for (std::size_t m = 0; m < X.size(); ++m)
                for (std::size_t j = 0; j < 9; ++j) {
                    const float x = X[m][j];
                    if (x >= S[k - 1] - tol && x <= S[k + 1] + tol) {
                        ms = std::max(ms, ftcValore(riga(d.NumFerriSupSezioni, m), j));
                        mi = std::max(mi, ftcValore(riga(d.NumFerriInfSezioni, m), j));
                    }
                }
            sup.C[k] = ms;
            inf.C[k] = mi;
        }
    }

    // 3.-4. Zones, straight bars and stub counts.
    const bool liberoIni = d.LargAppoggioIniz <= 0, liberoFin = d.LargAppoggioFin <= 0;
    // Sets the straight bars to what the middle needs and the stubs to what each end needs beyond
    // that. A support width of 0 or less marks a free end.
    auto zone = [&](TStratoCampata& s, bool superiore) {
        if (!liberoIni && !liberoFin) {
            const int32_t S = ftcMassimo(s.C, 0, 2), M = ftcMassimo(s.C, 3, 5), E = ftcMassimo(s.C, 6, 8);
            if (superiore) {
                s.n = d.CampataPrefabbricata ? 0 : M;
                if (M >= S && M >= E)
                    s.Sx = s.Dx = 0;
                else {
                    s.Sx = std::max(0, S - s.n);
                    s.Dx = std::max(0, E - s.n);
                }
            } else {
                s.n = M;
                s.Sx = std::max(0, S - M);
                s.Dx = std::max(0, E - M);
            }
            return;
        }
        // A free end has no support to put stubs over, so its stations join the middle zone. With
        // a free far end and counts 6 5 4 3 2 2 2 2 2, M = 3 and S = 6, giving 3 straight bars and
        // 3 stubs at the start. With both ends free, M covers every station and no stubs remain.
        int32_t S = 0, M = 0, E = 0;
        if (liberoIni && liberoFin) {
            M = ftcMassimo(s.C, 0, 8);
            S = ftcMassimo(s.C, 0, 5);
            E = ftcMassimo(s.C, 3, 8);
        } else if (liberoFin) {
            M = ftcMassimo(s.C, 3, 8);
            S = ftcMassimo(s.C, 0, 5);
        } else {
            M = ftcMassimo(s.C, 0, 5);
            E = ftcMassimo(s.C, 3, 8);
        }
        s.n = M;
        if (M >= S && M >= E)
            s.Sx = s.Dx = 0;
        else {
            s.Sx = std::max(0, S - M);
            s.Dx = std::max(0, E - M);
        }
    };
    zone(sup, true);
    zone(inf, false);

    // 5. Anchorage length of each layer: the top bars (their axis c below
    // the top) in the bond of their depth, the bottom bars in good bond.
    auto ancoraggio = [&](uint8_t tipo) {
        // Without hook and bend no reduction is made, so this value is only a placeholder for the
        // output argument. The cover c is measured to the bar's axis, hence the half diameter
        // taken off in the call.
        float riduzione = 0;
        return CalcolaLunghezzaAncoraggio(d.AncoraggioDaMateriali ? 1 : 0, 0, 0, d.RegoleEurocodice ? 1 : 0, 0,
                                          d.NumDiamAncoraggio, d.fyk, d.fck, d.fctk, d.GammaC, d.GammaS, d.DiamFerri,
                                          0, lcr, riduzione,
                                          AncoraggioTipoFerro(tipo, h, c - d.DiamFerri / 2.0f, d.DiamFerri), d.Norma);
    };
    const float LaSup = ancoraggio(checkdata::TF_DirittoSup), LaInf = ancoraggio(checkdata::TF_DirittoInf);
    // Tells the layers apart by address, so it has to be given `sup` or `inf` themselves; a copy
    // of `sup` would be treated as the bottom layer.
    auto La = [&](const TStratoCampata& s) { return &s == &sup ? LaSup : LaInf; };

    // 6. Join flags.
    bool unisciSup = false, unisciInf = false, ignora = false;
    // One call per layer, each with that layer's own anchorage. The flag of the other layer goes
    // to `ignora` and is not used.
    ValutaUnioneMonconiCampata(d.CampataPrefabbricata, inf.C, sup.C, L, L / 8.0f, LaSup, unisciSup, ignora);
    ValutaUnioneMonconiCampata(d.CampataPrefabbricata, inf.C, sup.C, L, L / 8.0f, LaInf, ignora, unisciInf);

    // 7. An anchorage longer than the stub zones: the stubs become straight.
    for (TStratoCampata* s : {&sup, &inf})
        if (La(*s) + 3.0f * L / 8.0f > 6.0f * L / 8.0f && (s->Sx > 0 || s->Dx > 0)) {
            // The condition reduces to La > 3L/8, that is 1500 for a span of 4000. The larger of
            // the two ends is added, because a through bar serves both: n = 3 with stubs 2 and 4
            // gives 7.
            s->n += std::max(s->Sx, s->Dx);
            s->Sx = s->Dx = 0;
        }
    // 8. Joining by flag.
    if (unisciSup)
        ftcUnisciPiuCorto(sup);
    if (unisciInf)
        ftcUnisciPiuCorto(inf);
    // 9. Short spans.
    if (L < 2501.0f) {
        // A layer already joined by its flag has one end at 0, so joining again here does not
        // count its bars twice.
        ftcUnisciPiuCorto(sup);
        ftcUnisciPiuCorto(inf);
    }

    // 10. Stub groups and their polylines.
    FerriCampata.clear();
    const float s8 = d.PassoNetto;
    // Lays the stubs of one end, longest first. They start on the support's axis and reach half
    // the support plus k steps: with a support of 300, a step of 450 and k = 2 that is 150 + 900 =
    // 1050. Depths are negative downwards from the top face: h = 500 and c = 40 give -40 and -460.
    auto posaGruppi = [&](TStratoCampata& s, bool inizio, float y) {
        int32_t* g = inizio ? s.gSx : s.gDx;
        int* idx = inizio ? s.iSx : s.iDx;
        if ((inizio ? s.Sx : s.Dx) < 1)
            return;
        ftcGruppiEstremo(s, inizio, g);
        for (int k = 3; k >= 1; --k) {
            if (g[k] < 1)
                continue;
            TPunti p;
            if (inizio)
                p = {{0.0f, y}, {d.LargAppoggioIniz / 2.0f + k * s8, y}};
            else
                p = {{L, y}, {L - d.LargAppoggioFin / 2.0f - k * s8, y}};
            // The position is kept rather than a pointer, since adding more polylines may move the
            // list's storage.
            idx[k] = static_cast<int>(FerriCampata.size());
            FerriCampata.push_back(std::move(p));
        }
    };
    posaGruppi(sup, true, -c);
    posaGruppi(sup, false, -c);
    posaGruppi(inf, true, -(h - c));
    posaGruppi(inf, false, -(h - c));

    // 11. Stubs of equal length at both ends that nearly meet run through.
    auto unisciUguali = [&](TStratoCampata& s, int k) {
        if (s.iSx[k] < 0 || s.iDx[k] < 0)
            return;
        // What is left between two stubs of k steps, once both anchorages are taken off, must be
        // at least 500 to keep them apart. With L = 4000, k = 3, steps of 500 and La = 300, 4000 -
        // 3000 - 600 = 400 and they are joined.
        if (L - 2.0f * k * s8 - 2.0f * La(s) >= 500.0f)
            return;
        // Turns the end with fewer bars into through bars. The other end loses the same number, as
        // the through bars now serve it too: 2 and 5 become 2 more straight bars and a remaining
        // group of 3. The subtraction must precede the reset of gTolto.
        auto togli = [&](int32_t& gTolto, int& iTolto, int32_t& gAltro) {
            s.n += gTolto;
            gAltro -= gTolto;
            gTolto = 0;
            // The polyline is blanked and not erased: erasing would shift the positions held in
            // iSx and iDx for the groups added after it.
            FerriCampata[iTolto] = {{0, 0}, {0, 0}};
            iTolto = -1;
        };
        if (s.gSx[k] < s.gDx[k])
            togli(s.gSx[k], s.iSx[k], s.gDx[k]);
        else if (s.gDx[k] < s.gSx[k])
            togli(s.gDx[k], s.iDx[k], s.gSx[k]);
        else {
            s.n += s.gSx[k];
            s.gSx[k] = s.gDx[k] = 0;
            FerriCampata[s.iSx[k]] = {{0, 0}, {0, 0}};
            FerriCampata[s.iDx[k]] = {{0, 0}, {0, 0}};
            s.iSx[k] = s.iDx[k] = -1;
        }
    };
    auto corta = [&](TStratoCampata& s) {
        // Under 1000 every stub still left becomes a straight bar, with the bars of both ends
        // added together. The positions stay set, but a count of 0 keeps `scrivi` from using them.
        if (L >= 1000.0f)
            return;
        for (int k = 1; k <= 3; ++k) {
            if (s.iSx[k] >= 0) {
                s.n += s.gSx[k];
                s.gSx[k] = 0;
            }
            if (s.iDx[k] >= 0) {
                s.n += s.gDx[k];
                s.gDx[k] = 0;
            }
        }
    };
    for (int k = 3; k >= 1; --k)
        unisciUguali(sup, k);
    corta(sup);
    for (int k = 3; k >= 2; --k)
        unisciUguali(inf, k);
    corta(inf);

    // 12. Straight polylines.
    int iSup = -1, iInf = -1;
    // Drawn only now because the joins above can still raise n from 0, which would call for a line
    // that did not exist before.
    if (sup.n >= 1) {
        iSup = static_cast<int>(FerriCampata.size());
        FerriCampata.push_back({{0.0f, -c}, {L, -c}});
    }
    if (inf.n >= 1) {
        iInf = static_cast<int>(FerriCampata.size());
        FerriCampata.push_back({{0.0f, -(h - c)}, {L, -(h - c)}});
    }

    // 13. The span's element of the sixteen groups.
    const int32_t ic = std::max(0, d.IndiceCampata);
    const uint8_t fi = ftcDiametroByte(d.DiamFerri);
    // Called for all sixteen groups, including the shaped ones with count 0, so that element `ic`
    // exists in each and holds no earlier count. A position of -1 forces the count to 0, and the
    // polyline is copied only when there are bars.
    auto scrivi = [&](TFerriDiritti& g, int32_t num, int indice, bool reggi) {
        g.Dimensiona(ic);
        const int32_t n = indice >= 0 ? num : 0;
        g.nFerriCampata[ic] = n;
        g.fi[ic] = fi;
        g.Reggistaffe[ic] = reggi;
        if (n >= 1)
            g.Coordinate[ic] = FerriCampata[indice];
    };
    TFerroCampata& F = FerroCampata;
    scrivi(F.FerriDirittiSuperiori, sup.n, iSup, d.FerriReggistaffe);
    scrivi(F.FerriDirittiInferiori, inf.n, iInf, d.FerriReggistaffe);
    scrivi(F.FerriSagomati, 0, -1, false);
    scrivi(F.FerriSagomatiAggiuntivi, 0, -1, false);
    scrivi(F.FerriMonconiSupSx1, sup.gSx[1], sup.iSx[1], false);
    scrivi(F.FerriMonconiSupSx2, sup.gSx[2], sup.iSx[2], false);
    scrivi(F.FerriMonconiSupSx3, sup.gSx[3], sup.iSx[3], false);
    scrivi(F.FerriMonconiSupDx1, sup.gDx[1], sup.iDx[1], false);
    scrivi(F.FerriMonconiSupDx2, sup.gDx[2], sup.iDx[2], false);
    scrivi(F.FerriMonconiSupDx3, sup.gDx[3], sup.iDx[3], false);
    scrivi(F.FerriMonconiInfSx1, inf.gSx[1], inf.iSx[1], false);
    scrivi(F.FerriMonconiInfSx2, inf.gSx[2], inf.iSx[2], false);
    scrivi(F.FerriMonconiInfSx3, inf.gSx[3], inf.iSx[3], false);
    scrivi(F.FerriMonconiInfDx1, inf.gDx[1], inf.iDx[1], false);
    scrivi(F.FerriMonconiInfDx2, inf.gDx[2], inf.iDx[2], false);
    scrivi(F.FerriMonconiInfDx3, inf.gDx[3], inf.iDx[3], false);

    // 14. Bars laid at each station.
    auto stazioni = [&](TFerriDiritti& dir, TFerriDiritti& s1, TFerriDiritti& s2, TFerriDiritti& s3,
                        TFerriDiritti& d1, TFerriDiritti& d2, TFerriDiritti& d3) {
        const int32_t n = dir.nFerriCampata[ic];
        const int32_t a1 = s1.nFerriCampata[ic], a2 = s2.nFerriCampata[ic], a3 = s3.nFerriCampata[ic];
        const int32_t b1 = d1.nFerriCampata[ic], b2 = d2.nFerriCampata[ic], b3 = d3.nFerriCampata[ic];
        // A longer stub also covers the nearer stations, so the sums shrink towards the middle.
        // With n = 2 and start groups 2, 1, 1 for k = 1, 2, 3, the first four stations have 6, 4,
        // 3 and 2 bars.
        return std::vector<int32_t>{n + a1 + a2 + a3, n + a2 + a3, n + a3, n, n, n, n + b3, n + b2 + b3,
                                    n + b1 + b2 + b3};
    };
    NumFerriSupStazioni = {stazioni(F.FerriDirittiSuperiori, F.FerriMonconiSupSx1, F.FerriMonconiSupSx2,
                                    F.FerriMonconiSupSx3, F.FerriMonconiSupDx1, F.FerriMonconiSupDx2,
                                    F.FerriMonconiSupDx3)};
    NumFerriInfStazioni = {stazioni(F.FerriDirittiInferiori, F.FerriMonconiInfSx1, F.FerriMonconiInfSx2,
                                    F.FerriMonconiInfSx3, F.FerriMonconiInfDx1, F.FerriMonconiInfDx2,
                                    F.FerriMonconiInfDx3)};
}

// ---------------------------------------------------------------------------

namespace {

// Crossing of two segments' lines; `ripiego` where the call gives none.
TPuntoFerro ftcIncrocio(const TPuntoFerro& a1, const TPuntoFerro& a2, const TPuntoFerro& b1, const TPuntoFerro& b2,
                        const TPuntoFerro& ripiego, int& codice)
{
    float X = ripiego.x, Y = ripiego.y;
    codice = 0;
    vantor::Matematica::IntersSeg(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, X, Y, codice, 4, 6);
    if (codice == 4 || codice == 5)
        return ripiego;
    return {X, Y};
}

// A vertical through p, given as a long segment because the crossing call takes two points for
// each line.
TPunti ftcVerticale(const TPuntoFerro& p) { return {{p.x, p.y - 100000.0f}, {p.x, p.y + 100000.0f}}; }

// A polyline through offset segments: the ends on the closing verticals,
// inner corners at the crossing of consecutive segments (the end of the
// earlier segment where the two have no single crossing).
TPunti ftcChiudiSegmenti(const std::vector<std::pair<TPuntoFerro, TPuntoFerro>>& seg, const TPunti& vi,
                         const TPunti& vf)
{
    // n segments give n + 1 points. The order is that of the axis: start on vi, one corner for
    // each pair of neighbours, end on vf.
    TPunti r;
    if (seg.empty())
        return r;
    const std::size_t n = seg.size();
    r.resize(n + 1);
    int codice = 0;
    r[0] = ftcIncrocio(seg[0].first, seg[0].second, vi[0], vi[1], seg[0].first, codice);
    for (std::size_t k = 1; k < n; ++k)
        r[k] = ftcIncrocio(seg[k - 1].first, seg[k - 1].second, seg[k].first, seg[k].second, seg[k - 1].second,
                           codice);
    r[n] = ftcIncrocio(seg[n - 1].first, seg[n - 1].second, vf[0], vf[1], seg[n - 1].second, codice);
    return r;
}

// Unlike the closed line, each segment is cut at the verticals through its own two axis nodes.
// Span i therefore has points 2i and 2i + 1, and neighbours need not share a point at a bend.
// `asse` must have one point more than there are segments.
TPunti ftcTratti(const std::vector<std::pair<TPuntoFerro, TPuntoFerro>>& seg, const TPunti& asse)
{
    TPunti r;
    int codice = 0;
    for (std::size_t i = 0; i < seg.size(); ++i) {
        const TPunti v0 = ftcVerticale(asse[i]), v1 = ftcVerticale(asse[i + 1]);
        r.push_back(ftcIncrocio(seg[i].first, seg[i].second, v0[0], v0[1], seg[i].first, codice));
        r.push_back(ftcIncrocio(seg[i].first, seg[i].second, v1[0], v1[1], seg[i].second, codice));
    }
    return r;
}

// Shifts each segment sideways by D on its own, so neighbours no longer meet at bends and still
// have to be closed or cut by the two functions above. The sign of D chooses the side. Fewer than
// two points give no segments.
std::vector<std::pair<TPuntoFerro, TPuntoFerro>> ftcSpostaSegmenti(const TPunti& linea, double D)
{
    std::vector<std::pair<TPuntoFerro, TPuntoFerro>> seg;
    for (std::size_t i = 0; i + 1 < linea.size(); ++i) {
        TPuntoFerro a, b;
        vantor::Matematica::EqDist(linea[i].x, linea[i].y, linea[i + 1].x, linea[i + 1].y, D, a.x, a.y, b.x, b.y);
        seg.emplace_back(a, b);
    }
    return seg;
}

} // namespace

// Builds the beam's elevation in steps that depend on each other: axis, closing verticals,
// opposite face, then one bar line inside each face. The axis is the reference face and starts at
// the origin.
void CalcolaLineeTravata(char16_t Forma, int32_t nTratti, int32_t Rotazione, const TVettS& Inclinazioni,
                         const TVettS& Lunghezze, const std::vector<float>& Dimensioni, TLineeTravata& Linee)
{
    Linee = TLineeTravata{};
    const int32_t n = std::max(0, nTratti);
    // 1. Height and cover.
    float E = 0, F = 0;
    AltezzaCopriferroSezione(Forma, Rotazione, Dimensioni, E, F);
    if (FormaSezione(Forma) != TFormaSezione::Rettangolare && !(ftcAngoloVale(Rotazione, 0) || ftcAngoloVale(Rotazione, 180) ||
                           ftcAngoloVale(Rotazione, 360)))
        E = F = 0;

    // 2. The reference face, always advancing towards increasing x.
    Linee.Asse.assign(1, TPuntoFerro{0, 0});
    double dx = 0, dy = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double s = static_cast<std::size_t>(i) < Inclinazioni.size() ? Inclinazioni[i] : 0.0;
        const double l = static_cast<std::size_t>(i) < Lunghezze.size() ? Lunghezze[i] : 0.0;
        const double g = s * 180.0 / ftcPi;
        if ((g >= 0 && g <= 90) || (g > 270 && g <= 360)) {
            dx = std::cos(s) * l;
            dy = std::sin(s) * l;
        } else if (g > 90 && g <= 270) {
            // An element drawn towards decreasing x is turned round by changing both signs: 180
            // degrees and a length of 4000 give a step of +4000. The line keeps its slope and the
            // chain keeps advancing.
            dx = -std::cos(s) * l;
            dy = -std::sin(s) * l;
        }
        // `p` refers into the list that is about to grow. The new point is computed in full before
        // it is added, so the reference is still valid when read.
        const TPuntoFerro& p = Linee.Asse.back();
        Linee.Asse.push_back({static_cast<float>(p.x + dx), static_cast<float>(p.y + dy)});
    }
    // With no spans only the origin is in Asse and the other lines stay empty; nothing below may
    // then ask for a segment.
    if (n == 0)
        return;

    // 5. Closing verticals.
    const TPuntoFerro ultimo = Linee.Asse.back();
    Linee.VerticaleIniziale = {{0, -100000.0f}, {0, 100000.0f}};
    Linee.VerticaleFinale = {{ultimo.x, ultimo.y - 100000.0f}, {ultimo.x, ultimo.y + 100000.0f}};

    // 3.-4. Opposite face.
    const auto faccia = ftcSpostaSegmenti(Linee.Asse, -E);
    Linee.FacciaOpposta = ftcChiudiSegmenti(faccia, Linee.VerticaleIniziale, Linee.VerticaleFinale);
    // 6.-7. Bar line inside the reference face and its span pieces.
    const auto ferri1 = ftcSpostaSegmenti(Linee.Asse, -F);
    Linee.LineaFerri1 = ftcChiudiSegmenti(ferri1, Linee.VerticaleIniziale, Linee.VerticaleFinale);
    Linee.TrattiFerri1 = ftcTratti(ferri1, Linee.Asse);
    // 8.-9. Bar line inside the opposite face.
    const auto ferri2 = ftcSpostaSegmenti(Linee.FacciaOpposta, F);
    Linee.LineaFerri2 = ftcChiudiSegmenti(ferri2, Linee.VerticaleIniziale, Linee.VerticaleFinale);
    Linee.TrattiFerri2 = ftcTratti(ferri2, Linee.Asse);
}

// ---------------------------------------------------------------------------

void DisponiFerriDirittiMonconi(const TDatiDisponiFerri& d, TFerriDiritti& Superiori, TFerriDiritti& Inferiori,
                                TFerriDiritti& MonconiSupSx, TFerriDiritti& MonconiSupDx, TFerriDiritti& MonconiInfSx,
                                TFerriDiritti& MonconiInfDx)
{
    // Lengths along the bars themselves, separately for top and bottom, used for the pairing test;
    // the other length limits below use LunghezzaCampata.
    const float Ls = ftcDistanza({d.x1s, d.y1s}, {d.x2s, d.y2s});
    const float Li = ftcDistanza({d.x1i, d.y1i}, {d.x2i, d.y2i});
    const int32_t nDiv = std::clamp(d.nDiv, 1, 8);
    const int32_t nc = std::max(1, d.nCampate);

    // 2. Required bars along the element.
    auto unisci = [&](const TMatI& m) {
        std::vector<int32_t> tutti;
        for (int32_t r = 0; r < nc; ++r) {
            const std::vector<int32_t> vuota;
            const std::vector<int32_t>& riga = static_cast<std::size_t>(r) < m.size() ? m[r] : vuota;
            // The last station of a row is the first of the next, so each row gives nDiv values
            // and only the final row adds its closing one. Two rows with nDiv = 4 make 9 values,
            // of which positions 0, 2, 4, 6 and 8 become the stations of the element.
            for (int32_t j = 0; j < nDiv; ++j)
                tutti.push_back(ftcValore(riga, j));
            if (r == nc - 1)
                tutti.push_back(ftcValore(riga, nDiv));
        }
        std::vector<int32_t> v(nDiv + 1, 0);
        for (int32_t j = 0; j <= nDiv; ++j)
            v[j] = ftcValore(tutti, static_cast<std::size_t>(j * nc));
        return v;
    };
    const std::vector<int32_t> S = unisci(d.RichiestiSup), I = unisci(d.RichiestiInf);

    // 3. Straight bars and stubs.
    int32_t St = 0, Sx = 0, Dx = 0, It = 0, ISx = 0, IDx = 0;
    auto ancoraggio = [&](uint8_t tipo) {
        float riduzione = 0;
        return CalcolaLunghezzaAncoraggio(
            d.AncoraggioDaMateriali, d.Uncino, 0, d.ModoAncoraggio, 0, d.MultiploDiametro, d.fyk, d.fck, d.fctk,
            d.GammaC, d.GammaS, d.Diametro, 0, d.LunghezzaBase, riduzione,
            AncoraggioTipoFerro(tipo, d.Altezza, d.Copriferro - d.Diametro / 2.0f, d.Diametro), d.Norma);
    };
    // Top bars in the bond of their depth, bottom bars in good bond.
    const float laSup = ancoraggio(checkdata::TF_DirittoSup), laInf = ancoraggio(checkdata::TF_DirittoInf);
    if (d.AppoggioIniziale > 0 && d.AppoggioFinale > 0) {
        // The two stations nearest each end belong to the stubs and the rest to the through bars:
        // with nDiv = 8 these are 0-1, 2-6 and 7-8. Stubs are only the excess over the middle, so
        // an end that needs less gets 0.
        St = ftcMassimo(S, 2, nDiv - 2);
        Sx = std::max(0, ftcMassimo(S, 0, 1) - St);
        Dx = std::max(0, ftcMassimo(S, nDiv - 1, nDiv) - St);
        It = ftcMassimo(I, 2, nDiv - 2);
        ISx = std::max(0, ftcMassimo(I, 0, 1) - It);
        IDx = std::max(0, ftcMassimo(I, nDiv - 1, nDiv) - It);
        const float Lc = d.LunghezzaCampata;
        const double co = std::cos(double(d.Inclinazione));
        // A vertical element has no horizontal room for a stub at all.
        auto lunga = [&](float la) { return std::fabs(co) > 1e-6 ? Lc < la / co + 3.0 * Lc / 8.0 : true; };
        if (lunga(laSup)) {
            St += std::max(Sx, Dx);
            Sx = Dx = 0;
        }
        if (lunga(laInf)) {
            It += std::max(ISx, IDx);
            ISx = IDx = 0;
        }
    } else {
        // A free end (or a support given with a negative width, which can
        // only be a free end): every section is served by straight bars.
        St = ftcMassimo(S, 0, nDiv);
        It = ftcMassimo(I, 0, nDiv);
    }
    // 4. Two stubs of a layer that nearly meet run through.
    auto unisciCoppia = [&](int32_t& t, int32_t& a, int32_t& b, float l, float la) {
        // Each stub is a quarter of the bar's length, so half of it lies between them. With l =
        // 4000 and la = 600, 2000 - 1200 = 800 is under 1000 and the pairs run through. Stubs in
        // excess at one end remain.
        if (a > 0 && b > 0 && l - 2.0f * (l / 4.0f) - 2.0f * la < 1000.0f) {
            const int32_t m = std::min(a, b);
            t += m;
            a -= m;
            b -= m;
        }
    };
    unisciCoppia(St, Sx, Dx, Ls, laSup);
    unisciCoppia(It, ISx, IDx, Li, laInf);
    // 5. Short element.
    if (d.LunghezzaCampata < 1000.0f) {
        // The stubs of both ends are added, so St = 2 with 1 and 2 stubs becomes 5. The counters
        // are reset afterwards, because the groups are written from them.
        It += ISx + IDx;
        St += Sx + Dx;
        Sx = Dx = ISx = IDx = 0;
    }

    // 6. Writing.
    const int32_t k = std::max(0, d.Indice);
    const uint8_t fi = ftcDiametroByte(d.Diametro);
    // Writes one group at element k. Straight bars pass `sempre` and get their line even with a
    // count of 0; a stub's line is written only when there are bars. Counts are held between 0 and
    // 255.
    auto scrivi = [&](TFerriDiritti& g, int32_t num, bool sempre, TPunti p) {
        g.Dimensiona(k);
        g.nFerriCampata[k] = std::clamp(num, 0, 255);
        g.fi[k] = fi;
        g.Reggistaffe[k] = d.Reggistaffe;
        if (sempre || num > 0)
            g.Coordinate[k] = std::move(p);
    };
    const float qsx = (d.x2s - d.x1s) / 4.0f, qsy = (d.y2s - d.y1s) / 4.0f;
    const float qix = (d.x2i - d.x1i) / 4.0f, qiy = (d.y2i - d.y1i) / 4.0f;
    scrivi(MonconiSupSx, Sx, false, {{d.x1s, d.y1s}, {d.x1s + qsx, d.y1s + qsy}});
    // The stubs of the far end start at the end point and run back towards the middle, so the
    // first point of each stub is the one at the support.
    scrivi(MonconiSupDx, Dx, false, {{d.x2s, d.y2s}, {d.x2s - qsx, d.y2s - qsy}});
    scrivi(MonconiInfSx, ISx, false, {{d.x1i, d.y1i}, {d.x1i + qix, d.y1i + qiy}});
    scrivi(MonconiInfDx, IDx, false, {{d.x2i, d.y2i}, {d.x2i - qix, d.y2i - qiy}});
    scrivi(Superiori, St, true, {{d.x1s, d.y1s}, {d.x2s, d.y2s}});
    scrivi(Inferiori, It, true, {{d.x1i, d.y1i}, {d.x2i, d.y2i}});
}

// Moves the bars of a group into the flat list, one entry per span that has any. The source spans
// are emptied, so a second call on the same group adds nothing.
void TrasferisciFerriDiritti(int32_t nCampate, uint8_t Tipo, TFerriDiritti& Gruppo, TFerriOtt& Ott)
{
    for (int32_t i = 0; i < nCampate; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (s >= Gruppo.nFerriCampata.size() || Gruppo.nFerriCampata[s] < 1)
            continue;
        // A copy of the points is taken, because the group's own list is cleared further down.
        const TPunti punti = s < Gruppo.Coordinate.size() ? Gruppo.Coordinate[s] : TPunti{};
        Ott.Aggiungi(std::clamp(Gruppo.nFerriCampata[s], 0, 255), s < Gruppo.fi.size() ? Gruppo.fi[s] : 0, punti,
                     Tipo);
        // Relies on Aggiungi having just appended the entry, so the last flag is this bar's own;
        // nothing may be added to Ott in between.
        Ott.Reggistaffe.back() = s < Gruppo.Reggistaffe.size() && Gruppo.Reggistaffe[s];
        if (s < Gruppo.Coordinate.size())
            Gruppo.Coordinate[s].clear();
        Gruppo.nFerriCampata[s] = 0;
    }
}

} // namespace checks
