// Section shape measures and the small helpers of the shear routines.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {
// Turns a circle's diameter into the side of its inscribed square: a diameter of 500 gives 353.55.
constexpr double Radice2Mezzi = std::numbers::sqrt2 / 2.0;
}

// Bounds-checked read, so a dimension vector too short for its shape throws instead of reading
// past its end.
float Dim(const TVettS& dim, std::size_t i)
{
    if (i >= dim.size())
        throw vantor::ERangeError("dimensioni della sezione");
    return dim[i];
}

// The cover is the last entry whatever the shape, so a vector that gains or loses a measure must
// still end with it. Calling back() on an empty vector would be undefined, hence the throw.
float Copriferro(const TVettS& dim)
{
    if (dim.empty())
        throw vantor::ERangeError("dimensioni della sezione");
    return dim.back();
}

// Depth of the bar axis from the concrete face. Cover 30, stirrup 8 and bar 16 give 30 + 8 + 8 =
// 46. The bar diameter comes before the stirrup's here, while DimensioniNucleoSezione takes them
// the other way round; both are floats, so a swap would compile silently.
float DistanzaAsseFerriSezione(const TVettS& dim, float fiL, float fiW)
{
    return Copriferro(dim) + fiW + fiL / 2.0f;
}

// Gives the horizontal (dq) and vertical (dr) sizes used for shear. An empty vector yields zeros
// without reaching the cover lookup, which would throw. A shape that matches no case leaves dq and
// dr as the caller passed them, while diametro is already zero.
void DimensioniResistentiTaglioSezione(vantor::TNormativa norma, const TVettS& dim, char forma, float fiL, float fiW,
                                       float& diametro, float& dq, float& dr)
{
    diametro = 0.0f;
    if (dim.empty()) {
        dq = 0.0f;
        dr = 0.0f;
        return;
    }
    // Under these two codes nothing is deducted and the full sizes come out; under the others the
    // bar axis distance is taken off once per direction. A 300 x 500 rectangle with a = 46 gives
    // 254 and 454 instead of 300 and 500.
    const float a = (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) ? 0.0f : DistanzaAsseFerriSezione(dim, fiL, fiW);
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        dr = Dim(dim, 1) - a;
        dq = Dim(dim, 0) - a;
        break;
    case TFormaSezione::Circolare:
        diametro = Dim(dim, 0);
        dr = static_cast<float>(Dim(dim, 0) * Radice2Mezzi) - a;
        dq = dr;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        dr = Dim(dim, 3) + Dim(dim, 4) - a;
        dq = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) - a;
        break;
    case TFormaSezione::DoppioT:
        dr = Dim(dim, 5) + Dim(dim, 6) + Dim(dim, 7) - a;
        // The two flanges can differ in width, so the narrower one governs. Entries 1 and 2 are
        // the overhangs of the flange with thickness [5], entries 3 and 4 those of the flange with
        // thickness [7].
        dq = std::min(Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4) - a, Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) - a);
        break;
    case TFormaSezione::aCroce:
        dr = Dim(dim, 3) + Dim(dim, 4) + Dim(dim, 5) - a;
        dq = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) - a;
        break;
    default:
        break;
    }
}

// Gross height and width with no cover deducted; a circle counts as its inscribed square. An
// unmatched shape writes nothing, so callers set h and b beforehand, as
// CalcolaLunghezzaZonaCritica does.
void DimensioniIngombroSezione(const TVettS& dim, char forma, float& h, float& b)
{
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        h = Dim(dim, 1);
        b = Dim(dim, 0);
        break;
    case TFormaSezione::Circolare:
        h = static_cast<float>(Dim(dim, 0) * Radice2Mezzi);
        b = h;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        h = Dim(dim, 3) + Dim(dim, 4);
        b = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2);
        break;
    case TFormaSezione::DoppioT:
        h = Dim(dim, 5) + Dim(dim, 6) + Dim(dim, 7);
        b = std::min(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4));
        break;
    case TFormaSezione::aCroce:
        h = Dim(dim, 3) + Dim(dim, 4) + Dim(dim, 5);
        b = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2);
        break;
    default:
        break;
    }
}

void AreaSezionePerForma(const TVettS& dim, char forma, float& area)
{
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        area = Dim(dim, 0) * Dim(dim, 1);
        break;
    case TFormaSezione::Circolare:
        area = static_cast<float>(std::numbers::pi * Dim(dim, 0) * Dim(dim, 0) / 4.0);
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        // Full-width flange plus the web beyond it, so the overlap is counted once. With {300,
        // 200, 200, 150, 450} this is 700 x 150 + 300 x 450 = 240000.
        area = (Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2)) * Dim(dim, 3) + Dim(dim, 0) * Dim(dim, 4);
        break;
    case TFormaSezione::DoppioT:
        area = (Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2)) * Dim(dim, 5) +
               (Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4)) * Dim(dim, 7) + Dim(dim, 0) * Dim(dim, 6);
        break;
    case TFormaSezione::aCroce:
        // The horizontal arm takes the full width and includes the crossing; the upper and lower
        // arms add only their own heights times the web width.
        area = (Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2)) * Dim(dim, 4) + (Dim(dim, 3) + Dim(dim, 5)) * Dim(dim, 0);
        break;
    default:
        break;
    }
}

void PerimetroSezionePerForma(const TVettS& dim, char forma, float& perimetro)
{
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        perimetro = 2.0f * (Dim(dim, 0) + Dim(dim, 1));
        break;
    case TFormaSezione::Circolare:
        perimetro = static_cast<float>(std::numbers::pi * Dim(dim, 0));
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        // A tee has the same perimeter as its bounding box, because the steps under the flange
        // only shift sides without adding length. That makes it twice the total width plus the
        // total height.
        perimetro = 2.0f * (Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) + Dim(dim, 3) + Dim(dim, 4));
        break;
    case TFormaSezione::DoppioT: {
        float s = 0.0f;
        // Exactly eight entries: the ninth is the cover and must stay out. Each overhang is
        // counted on both its outer and inner face, so twice the plain sum gives the true outline,
        // recesses included.
        for (std::size_t i = 0; i < 8; ++i)
            s += Dim(dim, i);
        perimetro = 2.0f * s;
        break;
    }
    case TFormaSezione::aCroce: {
        float s = 0.0f;
        for (std::size_t i = 0; i < 6; ++i)
            s += Dim(dim, i);
        perimetro = 2.0f * s;
        break;
    }
    default:
        break;
    }
}

void SpessoriMinimiSezione(const TVettS& dim, char forma, float& t1, float& t2)
{
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        t1 = Dim(dim, 0);
        t2 = Dim(dim, 1);
        break;
    case TFormaSezione::Circolare:
        t1 = static_cast<float>(Dim(dim, 0) * Radice2Mezzi);
        t2 = t1;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        t1 = Dim(dim, 0);
        // Without overhangs the tee is really a rectangle, so its second thickness is the whole
        // height. {300, 0, 0, 150, 450} gives 600; with overhangs of 200 it gives the flange, 150.
        // A flange of zero thickness falls back to the web height.
        if (Dim(dim, 1) <= 0.0f && Dim(dim, 2) <= 0.0f)
            t2 = Dim(dim, 3) + Dim(dim, 4);
        else if (Dim(dim, 3) > 0.0f)
            t2 = Dim(dim, 3);
        else
            t2 = Dim(dim, 4);
        break;
    case TFormaSezione::DoppioT:
        t1 = Dim(dim, 0);
        t2 = std::min(Dim(dim, 7), Dim(dim, 5));
        break;
    case TFormaSezione::aCroce:
        t1 = Dim(dim, 0);
        t2 = Dim(dim, 4);
        break;
    default:
        break;
    }
}

void DimensioniNucleoSezione(const TVettS& dim, char forma, float fiW, float fiL, float& n1, float& n2)
{
    // Deducts the bar axis distance on both faces. It is computed before the shape is examined, so
    // an empty vector throws here for any shape.
    const float a2 = 2.0f * DistanzaAsseFerriSezione(dim, fiL, fiW);
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
    case TFormaSezione::aCroce: {
        float t1 = 0, t2 = 0;
        SpessoriMinimiSezione(dim, forma, t1, t2);
        n1 = t1 - a2;
        n2 = t2 - a2;
        break;
    }
    case TFormaSezione::Circolare:
        n1 = static_cast<float>(Dim(dim, 0) * Radice2Mezzi) - a2;
        n2 = n1;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione: {
        float t1 = 0, t2 = 0;
        SpessoriMinimiSezione(dim, forma, t1, t2);
        n1 = t1;
        n2 = t2 - a2;
        break;
    }
    case TFormaSezione::DoppioT:
        n1 = Dim(dim, 0) - a2;
        n2 = std::min(Dim(dim, 7) - a2, Dim(dim, 5) - a2);
        break;
    default:
        break;
    }
}

// Rotates by tetaGradi from X towards Y: X = 1, Y = 0 at 90 degrees gives outY = 1, outX = 0. Note
// that Y comes first among the outputs. The inputs are copies, so a caller may pass the same
// variables as outputs.
void RuotaComponenti(double X, double Y, double tetaGradi, double& outY, double& outX)
{
    const double t = tetaGradi * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    outY = Y * c + X * s;
    outX = X * c - Y * s;
}

// Projects the shear on axes turned by the angle, the opposite sense to RuotaComponenti, and drops
// the signs. V1 = 100, V2 = 0 at 30 degrees gives 86.6 and 50.
void CambioCoordinateTaglio(double V1, double V2, double angoloGradi, double& U1, double& U2)
{
    const double t = angoloGradi * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    U1 = std::fabs(V1 * c + V2 * s);
    U2 = std::fabs(-V1 * s + V2 * c);
}

namespace {
// The sum is formed in int and checked before it is narrowed: 32700 + 180 = 32880 does not fit in
// 16 bits, so it throws and leaves the stored angle unchanged. Sums are not reduced to one turn.
void AggiungiAngolo(TVettSmallInt& angoli, std::size_t j, int delta)
{
    if (j >= angoli.size())
        throw vantor::ERangeError("angoli delle sezioni");
    const int v = angoli[j] + delta;
    if (v > 32767 || v < -32768)
        throw vantor::EIntOverflow("angolo della sezione");
    angoli[j] = static_cast<int16_t>(v);
}
} // namespace

void NormalizzaSezioneElemento(int n, const TVettI& nTratti, const TSezioni& sezioni, char& forma,
                               uint8_t& ruotata, TVettSmallInt& angoli, TVettS& dimSalvate, TVettS& dim)
{
    if (n < 0 || static_cast<std::size_t>(n) > sezioni.Forme.size() ||
        static_cast<std::size_t>(n) > sezioni.Dimensioni.size() || static_cast<std::size_t>(n) > nTratti.size())
        throw vantor::ERangeError("sezioni dell'elemento");
    // The last member with at least one segment supplies the working section. If none has one, dim
    // keeps what it held on entry.
    for (int j = 0; j < n; ++j)
        if (nTratti[j] >= 1)
            dim = sezioni.Dimensioni[j];
    ruotata = 0;
    for (int j = 0; j < n; ++j) {
        if (FormaSezione(sezioni.Forme[j]) == TFormaSezione::Fondazione) {
            ruotata = 1;
            dimSalvate = dim;
            // Once the working section has become the rectangle of an
            // inverted tee without overhangs, later such members keep it.
            if (dim.size() < 6) {
                forma = 'R';
                continue;
            }
            // Overhangs within 0.1 count as absent and the section collapses to width, total
            // height and cover: {400, 0, 0, 200, 500, 30} becomes {400, 700, 30}. Otherwise it
            // stays a tee, with the half turn recorded in the member's angle.
            if (std::fabs(dim[1]) <= 0.1f && std::fabs(dim[2]) <= 0.1f) {
                dim = TVettS{dim[0], dim[3] + dim[4], dim.back()};
                forma = 'R';
            } else {
                forma = 'T';
                AggiungiAngolo(angoli, j, 180);
            }
        } else {
            forma = sezioni.Forme.at(0);
        }
    }
    for (int k = 0; k < n; ++k) {
        // A double tee whose flange [5] has zero thickness is a tee standing on its other flange.
        // Its overhangs are swapped because the half turn exchanges left and right. The new vector
        // has six entries, so the size test prevents a second conversion.
        if (FormaSezione(sezioni.Forme[k]) == TFormaSezione::DoppioT && dim.size() >= 9 && dim[5] == 0.0f) {
            dimSalvate = dim;
            dim = TVettS{dim[0], dim[4], dim[3], dim[7], dim[6], dim.back()};
            forma = 'T';
            AggiungiAngolo(angoli, k, 180);
        }
    }
}

void CalcolaLunghezzaZonaCritica(int n, const TVettI& nTratti, const TSezioni& sezioni, float& lunghezza, float L)
{
    char forma = ' ';
    uint8_t ruotata = 0;
    // The clamp keeps a negative n from becoming a huge size; NormalizzaSezioneElemento then
    // rejects it. It works on local angles and dimensions, so the caller's sections are not
    // altered.
    TVettSmallInt angoli(static_cast<std::size_t>(std::max(n, 0)), 0);
    TVettS salvate, dim;
    NormalizzaSezioneElemento(n, nTratti, sezioni, forma, ruotata, angoli, salvate, dim);
    float h = 0.0f, b = 0.0f;
    DimensioniIngombroSezione(dim, forma, h, b);
    // The largest of 450, the longer gross side and a sixth of the length governs: a 300 x 500
    // section with L = 3600 gives 600.
    lunghezza = std::max({450.0f, std::max(h, b), L / 6.0f});
}

// ---------------------------------------------------------------------------

void RuotaPoligonoSezioneF(char forma, const TVettS& dim, const vantor::TVetPointD& punti,
                           vantor::TVetPointD& risultato)
{
    risultato = punti;
    if (FormaSezione(forma) != TFormaSezione::Fondazione)
        return;
    // The centre is that of the web, not of the flange, so overhangs do not enter and x from 0 to
    // [0] maps onto itself. With width 400 and heights 200 + 500, point (30, 50) goes to (370,
    // 650).
    const double cx = Dim(dim, 0) / 2.0;
    const double cy = (static_cast<double>(Dim(dim, 3)) + Dim(dim, 4)) / 2.0;
    // A half turn: exact, so that bar positions stay on their grid.
    for (auto& p : risultato) {
        p.X = 2.0 * cx - p.X;
        p.Y = 2.0 * cy - p.Y;
    }
}

void VerificaMinimoDueValori(int32_t& codice, float tauc0, float tauc1, float tau1, float tau2)
{
    codice = 0;
    // Written as a negated "passes" test so that a NaN stress, for which both comparisons are
    // false, is reported as a failure.
    if (!(tauc1 >= tau1 && tauc1 >= tau2))
        codice = CodiceVerifica::TensioneTangenzialeAmmissibile;
}

void EstraiAzioniAssolute(int n, const TVettI& conteggi, const TAzioni& azioni, TMatS& N, TMatS& V1, TMatS& V2)
{
    const auto righe = static_cast<std::size_t>(std::max(n, 0));
    N.assign(righe, {});
    V1.assign(righe, {});
    V2.assign(righe, {});
    for (std::size_t i = 0; i < righe; ++i) {
        // Rows may have different lengths, and each output row follows its own count. A zero or
        // negative count leaves the row empty, and one larger than the stored actions throws
        // through at().
        const int c = conteggi.at(i);
        const auto& riga = azioni.at(i);
        for (int j = 0; j < c; ++j) {
            const TAzione& a = riga.at(static_cast<std::size_t>(j));
            N[i].push_back(static_cast<float>(std::fabs(a[0])));
            V1[i].push_back(static_cast<float>(std::fabs(a[3])));
            V2[i].push_back(static_cast<float>(std::fabs(a[4])));
        }
    }
}

void ValoriAssolutiSollecitazioni(uint8_t F0, uint8_t F1, uint8_t F2, uint8_t F3, uint8_t F4, uint8_t F5,
                                  uint8_t F6, uint8_t F7, TAzioni& azioni)
{
    // Only the value 1 turns a component absolute; other values leave its sign alone.
    const uint8_t f[8] = {F0, F1, F2, F3, F4, F5, F6, F7};
    for (auto& riga : azioni)
        for (auto& a : riga)
            for (std::size_t k = 0; k < 8; ++k)
                if (f[k] == 1)
                    a[k] = std::fabs(a[k]);
}

void DividiLunghezzaInParti(int n, TVettS& ascisse, float L)
{
    if (n < 1)
        throw vantor::ERangeError("numero di parti");
    // Multiplying the step by the index avoids piling up rounding from repeated addition. Four
    // parts of 3000 give five abscissae: 0, 750, 1500, 2250, 3000.
    const float passo = L / static_cast<float>(n);
    ascisse.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        ascisse[static_cast<std::size_t>(i)] = passo * static_cast<float>(i);
}

// The diameter is both input and output and is never reduced. A class other than 'A' or 'B' leaves
// it as it is, since the requirement starts equal to it.
void DiametroMinimoStaffe(char classe, float& diametro, float dL, float fyL, float fyW)
{
    float richiesto = diametro;
    if (classe == 'A') {
        richiesto = static_cast<float>(std::max(0.4 * dL * std::sqrt(static_cast<double>(fyL) / fyW), 6.0));
        // This exit comes before the rounding, so a given 9 is kept when 8.8 is needed, though 9
        // is not on the ladder. With dL = 22 and equal strengths the need is 8.8, and a given 8
        // becomes 10. The 0.0001 margins stop float noise from pushing an exact 8 up a size.
        if (diametro >= richiesto)
            return;
        // The next size on the ladder; a requirement between 6 and 8 mm
        // takes 8, the smallest stirrup that is above it.
        if (richiesto > 20.0001f)
            richiesto = 22;
        else if (richiesto > 18.0001f)
            richiesto = 20;
        else if (richiesto > 16.0001f)
            richiesto = 18;
        else if (richiesto > 14.0001f)
            richiesto = 16;
        else if (richiesto > 12.0001f)
            richiesto = 14;
        else if (richiesto > 10.0001f)
            richiesto = 12;
        else if (richiesto > 8.0001f)
            richiesto = 10;
        else if (richiesto > 6.0001f)
            richiesto = 8;
    } else if (classe == 'B') {
        richiesto = 6.0f;
    }
    if (richiesto > diametro)
        diametro = richiesto;
}

} // namespace checks
