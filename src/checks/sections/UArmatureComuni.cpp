// Shared services of the reinforcement design: shapes, covers, bar counts,
// code limits, load ordering.
#include "checks/sections/UArmatureComuni.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/contract/UMessaggiVerifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

// Returns v unchanged when it fits a byte and throws ERangeError with the text cosa otherwise.
// Callers run it on the int before narrowing to uint8_t, so a large value is never wrapped. In the
// counting loops below it also ends a search whose spacing limit cannot be met.
int ControllaByteArm(int v, const char* cosa)
{
    if (v < 0 || v > 255)
        throw vantor::ERangeError(cosa);
    return v;
}

// Chord between two neighbours of n points evenly spaced on a circle of radius R.
double CordaCircolareArm(double R, int n)
{
    const double t = 2.0 * std::numbers::pi / n;
    // Distance between the points at angles 0 and t, equal to 2 R sin(pi / n). With R = 20 and n =
    // 4 it gives hypot(20, 20) = 28.28.
    return std::hypot(R - R * std::cos(t), R * std::sin(t));
}

// Only ever raises d. The result says whether d changed, and AumentaDiametroGruppiBarre chains
// calls with || on it so that the first raise stops the chain.
bool AlzaDiametroArm(uint8_t& d, uint8_t obiettivo)
{
    if (d < obiettivo) {
        d = obiettivo;
        return true;
    }
    return false;
}

// a must be a capital letter; the second test matches its lower-case form.
bool LetteraArm(char f, char a) { return f == a || f == static_cast<char>(a - 'A' + 'a'); }

} // namespace

// The T and the foundation have no lower flange, so HInf is left out for them even if the field
// holds a value.
float TFormaCLS::AltezzaTotale() const
{
    switch (FormaSezione(Forma)) {
    case TFormaSezione::Rettangolare:
        return H;
    case TFormaSezione::Circolare:
        return 2 * Raggio;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        return HSup + HMed;
    case TFormaSezione::DoppioT:
    case TFormaSezione::aCroce:
        return HSup + HMed + HInf;
    default:
        return H;
    }
}

float TFormaCLS::LarghezzaTotale() const
{
    switch (FormaSezione(Forma)) {
    case TFormaSezione::Rettangolare:
        return B;
    case TFormaSezione::Circolare:
        return 2 * Raggio;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
    case TFormaSezione::aCroce:
        return SbSupSx + B + SbSupDx;
    case TFormaSezione::DoppioT:
        // Each side takes its own wider overhang, which gives the bounding width even when the
        // flanges are offset. Left overhangs 10 and 20, B = 30, right overhangs 15 and 5 give 20 +
        // 30 + 15 = 65.
        return std::max(SbSupSx, SbInfSx) + B + std::max(SbSupDx, SbInfDx);
    default:
        return B;
    }
}

// ---------------------------------------------------------------------------

uint8_t CalcolaDistanzaBarreDalBordo(uint8_t diamA, uint8_t diamB, uint8_t diamC, uint8_t diamD, uint8_t diamE,
                                     uint8_t diamBarra, const TDatiDurabilita& dur, uint8_t selettore2,
                                     bool contatto)
{
    // Works in int and in mm: the largest of the bar diameter, the durability cover with its
    // corrections, and 10 mm. A 16 mm bar with CminDur 25 and no corrections starts from 25; layer
    // type 1 with diamA = 8 and DeltaCdev = 10 then gives 43.
    int c = std::max({static_cast<int>(diamBarra),
                      dur.CminDur + dur.DeltaCdurGamma - dur.DeltaCdurSt - dur.DeltaCdurAdd, 10});
    // The layer type picks which diameter lies between the bar and the surface. Type 0 adds one
    // only when contatto is set, and a type outside 0 to 3 adds nothing.
    switch (dur.TipoStrato) {
    case 1:
        c += diamA;
        break;
    case 2:
        c += diamB;
        break;
    case 3:
        c += diamC;
        break;
    case 0:
        if (contatto)
            c += selettore2 != 0 ? diamD : diamE;
        break;
    default:
        break;
    }
    if (dur.Aggiungi5)
        c += 5;
    c += dur.DeltaCdev;
    // The sum is checked before narrowing, so a cover outside 0 to 255 mm throws and never comes
    // back as a small wrapped number.
    return static_cast<uint8_t>(ControllaByteArm(c, "copriferro oltre 255 mm"));
}

// Fills dim with the section's sizes multiplied by 10, in an order that depends on the shape and
// with the cover last. Readers must index by shape: the foundation lists the right overhang before
// the left, the T the left before the right. A shape outside the switch leaves dim as it was.
void DimensioniSezionePerForma(char forma, TVettSArm& dim, float raggio, float b, float h, float sbSupSx,
                               float sbSupDx, float sbInfSx, float sbInfDx, float hSup, float hMed, float hInf,
                               float copriferro)
{
    auto mm = [](float v) { return v * 10.0f; };
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        dim = {mm(b), mm(h), mm(copriferro)};
        break;
    case TFormaSezione::Circolare:
        dim = {mm(2 * raggio), mm(copriferro)};
        break;
    case TFormaSezione::aT:
        dim = {mm(b), mm(sbSupSx), mm(sbSupDx), mm(hSup), mm(hMed), mm(copriferro)};
        break;
    case TFormaSezione::Fondazione:
        dim = {mm(b), mm(sbSupDx), mm(sbSupSx), mm(hSup), mm(hMed), mm(copriferro)};
        break;
    case TFormaSezione::DoppioT:
        dim = {mm(b), mm(sbSupSx), mm(sbSupDx), mm(sbInfSx), mm(sbInfDx), mm(hSup), mm(hMed), mm(hInf),
               mm(copriferro)};
        break;
    case TFormaSezione::aCroce:
        dim = {mm(b), mm(sbSupSx), mm(sbSupDx), mm(hSup), mm(hMed), mm(hInf), mm(copriferro)};
        break;
    default:
        break;
    }
}

void DimensioniSezioneDaForma(const TFormaCLS& f, TVettSArm& dim, float copriferro)
{
    DimensioniSezionePerForma(f.Forma, dim, f.Raggio, f.B, f.H, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx, f.HSup,
                              f.HMed, f.HInf, copriferro);
}

// With soloAnima the web alone is taken over the full height; otherwise the overhangs are added at
// the thickness of their own flange, which is HMed for the cross. A T with B = 30, HSup = 20, HMed
// = 40 and overhangs of 25 gives 1800 for the web and 1800 + 20 * 50 = 2800 in full.
float AreaSezioneCalcestruzzo(const TFormaCLS& f, bool soloAnima)
{
    switch (FormaSezione(f.Forma)) {
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        return soloAnima ? f.B * f.AltezzaTotale() : f.B * (f.HSup + f.HMed) + f.HSup * (f.SbSupSx + f.SbSupDx);
    case TFormaSezione::DoppioT:
        return soloAnima ? f.B * f.AltezzaTotale()
                         : f.B * (f.HSup + f.HMed + f.HInf) + f.HSup * (f.SbSupSx + f.SbSupDx) +
                               f.HInf * (f.SbInfSx + f.SbInfDx);
    case TFormaSezione::aCroce:
        return soloAnima ? f.B * f.AltezzaTotale()
                         : f.B * (f.HSup + f.HMed + f.HInf) + f.HMed * (f.SbSupSx + f.SbSupDx);
    default:
        return f.B * f.H;
    }
}

// Web and flange are both taken whole, so the part where they cross is counted in each. The two
// areas must not be summed to get the section area, which is what AreaSezioneCalcestruzzo returns.
void AreeAnimaEAlaSezione(const TFormaCLS& f, float& anima, float& ala)
{
    switch (FormaSezione(f.Forma)) {
    case TFormaSezione::aT:
        anima = (f.HSup + f.HMed) * f.B;
        ala = (f.SbSupSx + f.B + f.SbSupDx) * f.HSup;
        break;
    case TFormaSezione::aCroce:
        anima = (f.HSup + f.HMed + f.HInf) * f.B;
        ala = (f.SbSupSx + f.B + f.SbSupDx) * f.HMed;
        break;
    case TFormaSezione::DoppioT: {
        anima = (f.HSup + f.HMed + f.HInf) * f.B;
        const float bs = f.SbSupSx + f.B + f.SbSupDx;
        const float bi = f.SbInfSx + f.B + f.SbInfDx;
        // The governing flange is the one with the larger b^3 h, that is the stiffer one sideways,
        // and not the one with the larger area. 80 x 15 gives 7.68e6 against 5.4e6 for 60 x 25, so
        // the area returned is 1200 although the other flange has 1500.
        ala = bs * bs * bs * f.HSup > bi * bi * bi * f.HInf ? bs * f.HSup : bi * f.HInf;
        break;
    }
    default:
        anima = 0;
        break;
    }
}

// Direction 1 is the web width for every shape. Other directions give the depth of a rectangle or
// the flange thickness, where only the double tee tells 2 (upper) from the rest (lower). Shapes
// not listed, the circle among them, give 0.
float DimensioneSezionePerDirezione(const TFormaCLS& f, int direzione)
{
    if (direzione == 1)
        return f.B;
    switch (FormaSezione(f.Forma)) {
    case TFormaSezione::Rettangolare:
        return f.H;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        return f.HSup;
    case TFormaSezione::DoppioT:
        return direzione == 2 ? f.HSup : f.HInf;
    case TFormaSezione::aCroce:
        return f.HMed;
    default:
        return 0;
    }
}

// Segments and points count from 1, and a segment is cut into eighths, so point 1 is its start and
// point 9 its end. With segments of 100 and 200, point 5 of segment 2 lies at 100 + 4/8 * 200 =
// 200. The segment is range-checked, the point is not.
float AscissaPuntoVerifica(int segmento, int punto, const std::vector<float>& tratti)
{
    if (segmento < 1 || segmento > static_cast<int>(tratti.size()))
        throw vantor::ERangeError("tratto del pilastro");
    float x = 0;
    for (int i = 0; i < segmento - 1; ++i)
        x += tratti[i];
    return x + static_cast<float>(punto - 1) / 8.0f * tratti[segmento - 1];
}

float LunghezzaTotaleTratti(const std::vector<float>& tratti)
{
    float l = 0;
    for (float t : tratti)
        l += t;
    return l;
}

float AreaTotaleBarre(const quarnet::TSezioneNew& sez)
{
    double a = 0;
    // DiamNom is in mm, and dividing by 20 gives the radius in cm, so the sum is in cm2: a 16 mm
    // bar adds 2.01.
    for (const auto& f : sez.Ferri)
        a += std::numbers::pi * (f.DiamNom / 20.0) * (f.DiamNom / 20.0);
    return static_cast<float>(a);
}

// An exact zero counts as a value not given and is filled from the other sign of its pair. The
// positive side is filled first: (0, -80) becomes (80, -80) and (120, 0) becomes (120, -120). A
// pair with both at zero stays zero.
void CompletaValoriMancanti(float& p1, float& n1, float& p2, float& n2, float& p3, float& n3, float& p4,
                            float& n4)
{
    float* pos[4] = {&p1, &p2, &p3, &p4};
    float* neg[4] = {&n1, &n2, &n3, &n4};
    for (int i = 0; i < 4; ++i) {
        if (*pos[i] == 0.0f)
            *pos[i] = std::fabs(*neg[i]);
        if (*neg[i] == 0.0f)
            *neg[i] = i == 3 ? -std::fabs(*pos[i]) : -*pos[i];
    }
}

void CompletaValoriMancanti(TMomRes_EstremiPil& m)
{
    // The pairs go in as foot X, foot Y, head X, head Y, each as maximum then minimum; swapping
    // two arguments would mirror the wrong moment.
    CompletaValoriMancanti(m.PiedeMaxX, m.PiedeMinX, m.PiedeMaxY, m.PiedeMinY, m.TestaMaxX, m.TestaMinX,
                           m.TestaMaxY, m.TestaMinY);
}

uint8_t& IncrementaContatoreByte(uint8_t& contatore)
{
    // Tested before the increment, because a uint8_t at 255 would wrap to 0 without notice. The
    // counter is left unchanged when this throws.
    if (contatore == 255)
        throw vantor::ERangeError("contatore oltre 255");
    ++contatore;
    return contatore;
}

// ---------------------------------------------------------------------------

float InterferroMinimo(int diametro) { return std::max(2.0f * diametro / 10.0f, diametro / 10.0f + 2.0f); }

// Mean clear gap in mm between the bars of one layer. The index in barre is the diameter in mm, so
// slot 0 is skipped. With B = 30, cover 3, stirrups of 8 and four 16 mm bars: (240 - 16 - 64) / 3
// = 53.3. The result is negative when the bars are wider than the room.
float InterasseNettoBarre(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe)
{
    int n = 0;
    float somma = 0;
    for (std::size_t f = 1; f < barre.size(); ++f)
        if (barre[f] > 0) {
            n += barre[f];
            somma += static_cast<float>(barre[f]) * static_cast<float>(f);
        }
    // A single bar has no gap, so a huge value is returned that passes a minimum-spacing test and
    // avoids dividing by zero.
    if (n < 2)
        return 1e9f;
    return (10.0f * (B - 2.0f * cop) - 2.0f * diamStaffe - somma) / static_cast<float>(n - 1);
}

// Number of layers needed to lay the bars on a face, with every place sized for the largest
// diameter. B = 30, cover 3, stirrups of 8 and eight 16 mm bars leave 208 mm between the outer
// axes; at a pitch of 16 + 20 = 36 that makes 6 places, hence 2 layers.
int StratiBarreFaccia(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe)
{
    int n = 0;
    float massimo = 0;
    for (std::size_t f = 1; f < barre.size(); ++f)
        if (barre[f] > 0) {
            n += barre[f];
            // The index grows through the loop, so the last diameter found in use is the largest.
            massimo = static_cast<float>(f);
        }
    if (n == 0)
        return 0;
    const float s = std::max(massimo, 20.0f);
    // Between the axes of the two outer bars of a layer.
    const float assi = 10.0f * (B - 2.0f * cop) - 2.0f * diamStaffe - massimo;
    // When the largest bar alone is wider than the room inside the stirrups, this huge layer count
    // stands for "does not fit".
    if (assi < -1e-3f)
        return 1048576;
    // The small addend keeps an exact fit from being lost to rounding: 72 mm at a pitch of 36 must
    // give 2 + 1 = 3 places.
    const int posti = static_cast<int>(std::floor(assi / (massimo + s) + 1e-6f)) + 1;
    // Integer division rounded up, so a partly filled layer counts as a whole one.
    return (n + posti - 1) / posti;
}

bool InterasseBarreInsufficiente(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe)
{
    return StratiBarreFaccia(barre, B, cop, diamStaffe) > MaxStratiBarreFaccia;
}

bool VerificaInterferroCircolare(int diamMin, int diamMax, int diam, bool senzaRaddoppio, float distanzaBordo,
                                 float raggio, int n)
{
    if (n < 2)
        return true;
    const double R = raggio - distanzaBordo;
    const double corda = CordaCircolareArm(R, n);
    const float smin = InterferroMinimo(diam);
    // Diameters in the lower half of the range must keep twice the minimum spacing, so a layout
    // moves to a larger bar before it gets crowded. Between 14 and 26 the midpoint is 20: a 16 mm
    // bar needs 2 * 3.6 = 7.2 cm, a 22 mm bar only 4.4. A range narrower than 2 mm, or
    // senzaRaddoppio, drops the doubling.
    const bool semplice = diamMax - diamMin < 2 || senzaRaddoppio || diam > diamMin + (diamMax - diamMin) / 2.0;
    const double richiesto = semplice ? smin : 2.0 * smin;
    return corda - richiesto > 0.001;
}

// Smallest number of bars, from 4 up, whose axes are at most passoMax apart along the chord.
// Radius 25, cover 3, stirrup 8 and bar 16 put the axes at R = 20.4; for a limit of 15, 8 bars
// give 15.61 and 9 give 13.95, so the result is 9.
int NumeroBarreCircolariPerPasso(int diam, uint8_t diamStaffa, float copriferro, float raggio, float passoMax)
{
    const double R = raggio - copriferro - diamStaffa / 10.0 - diam / 20.0;
    int n = 4;
    while (CordaCircolareArm(R, n) > passoMax) {
        ++n;
        ControllaByteArm(n, "numero di barre oltre 255");
    }
    return n;
}

// One step of the search for more steel in a round section: add a bar if numero + 1 still passes
// the spacing test, else go up 2 mm and restart from numeroRipartenza. The restarted layout is not
// tested here. False means neither step was possible, with diam and numero unchanged.
bool IncrementaBarreCircolari(int diamMin, uint8_t diamMax, uint8_t numeroRipartenza, bool senzaRaddoppio,
                              uint8_t& diametroCambiato, uint8_t& diam, uint8_t& numero, float distanzaBordo,
                              float raggio)
{
    diametroCambiato = 0;
    if (VerificaInterferroCircolare(diamMin, diamMax, diam, senzaRaddoppio, distanzaBordo, raggio, numero + 1)) {
        IncrementaContatoreByte(numero);
        return true;
    }
    if (diam + 2 > diamMax)
        return false;
    diam = static_cast<uint8_t>(diam + 2);
    numero = numeroRipartenza;
    diametroCambiato = 1;
    return true;
}

bool VerificaPassoBarrePilastro(int diam, int diamMin, int diamMax, float& passo, uint8_t bracciIntermedi,
                                int numBarre, float distanzaBordo, float lato)
{
    const float smin = InterferroMinimo(diam);
    // Same doubling as for round sections, except that here the midpoint itself already needs only
    // the single spacing.
    const float richiesto = diam >= (diamMin + diamMax) / 2.0f ? smin : 2.0f * smin;
    const float baia = (lato - 2.0f * distanzaBordo) / (bracciIntermedi + 1);
    if (bracciIntermedi == 0) {
        passo = baia / (numBarre + 1);
    } else {
        const int q = numBarre / (bracciIntermedi + 1);
        // Bars that do not divide evenly leave one bay with q + 1 of them, and that fullest bay
        // governs. In a bay of 20 cm with one intermediate leg, 4 bars give 20 / 3 = 6.67, while 5
        // bars give 20 / 4 = 5.
        passo = numBarre % (bracciIntermedi + 1) > 0 ? baia / (q + 2) : baia / (q + 1);
    }
    // passo has been written by now and holds the spacing found even when the test fails.
    return passo >= richiesto;
}

// Steps a pair of diameters by 2 mm. A companion already at the maximum falls back to the new
// base, so the pairs are walked in order: with a maximum of 20, (14, 18) goes to (16, 20), then
// (18, 18), then (20, 20), then false.
bool IncrementaDiametriBarre(uint8_t diamMax, uint8_t& diamBase, uint8_t& diamCompagno)
{
    if (diamBase >= diamMax)
        return false;
    diamBase = static_cast<uint8_t>(ControllaByteArm(diamBase + 2, "diametro oltre 255 mm"));
    if (diamCompagno < diamMax)
        diamCompagno = static_cast<uint8_t>(ControllaByteArm(diamCompagno + 2, "diametro oltre 255 mm"));
    else
        diamCompagno = diamBase;
    return true;
}

// Raises diameters towards diamObiettivo one step per call, and is meant to be called again while
// it returns true. With all three groups excluded it returns true without touching anything, so
// there true does not mean that a diameter changed.
bool AumentaDiametroGruppiBarre(bool escludiA, bool escludiB, bool escludiC, int& num1, int& num2, int& num3,
                                uint8_t& diamSpigoli, uint8_t& diamLato1, uint8_t& diamLato2, uint8_t& diamGruppo3,
                                bool innalzamentoCongiunto, int min1, int min2, int min3, uint8_t diamObiettivo)
{
    if (escludiA && escludiB && escludiC)
        return true;
    // Puts the bar counts back to their minimum, since counts reached with the smaller diameter no
    // longer apply to the larger one.
    auto memorizza = [&] {
        num1 = min1;
        num2 = min2;
        num3 = min3;
    };
    const bool congiunto = (!escludiA && !escludiB && !escludiC) ||
                           (escludiC && !escludiA && !escludiB && innalzamentoCongiunto);
    if (congiunto) {
        // In the joint case the corner bars go first and alone, with the counts kept. Only a later
        // call, finding the corners at the target, resets the counts and moves on to the sides.
        if (AlzaDiametroArm(diamSpigoli, diamObiettivo))
            return true;
        memorizza();
        if (innalzamentoCongiunto) {
            // Two separate statements, so both sides rise in the same call; joining them with ||
            // would skip the second whenever the first rose. The other path below does want that
            // and raises one group per call.
            const bool r1 = AlzaDiametroArm(diamLato1, diamObiettivo);
            const bool r2 = AlzaDiametroArm(diamLato2, diamObiettivo);
            return r1 || r2;
        }
        return AlzaDiametroArm(diamLato1, diamObiettivo) || AlzaDiametroArm(diamLato2, diamObiettivo) ||
               AlzaDiametroArm(diamGruppo3, diamObiettivo);
    }
    // Here the counts are reset before any diameter is tried, so they are back at the minimum even
    // when the call returns false.
    memorizza();
    if (!escludiA ? AlzaDiametroArm(diamSpigoli, diamObiettivo) : AlzaDiametroArm(diamLato1, diamObiettivo))
        return true;
    if (!escludiB ? AlzaDiametroArm(diamSpigoli, diamObiettivo) : AlzaDiametroArm(diamLato2, diamObiettivo))
        return true;
    if (escludiC)
        return false;
    return AlzaDiametroArm(diamSpigoli, diamObiettivo) || AlzaDiametroArm(diamLato2, diamObiettivo);
}

// Intermediate bars per side so that no spacing exceeds passoMax. The outputs are declared in the
// order num3, num2, num1, the reverse of the bays, so a call must not list them in ascending
// order. Sides the shape does not have, and shapes not recognised, stay at 0.
void NumeroBarrePerLatoDaPasso(const TFormaCLS& f, uint8_t baie1, uint8_t baie2, uint8_t baie3, int& num3,
                               int& num2, int& num1, float passoMax, float copriferro)
{
    num1 = num2 = num3 = 0;
    // Written as a negated test so that NaN is refused too; a NaN limit would otherwise end the
    // loop at once and return no bars.
    if (!(passoMax > 0))
        throw vantor::ERangeError("interasse massimo delle barre non positivo");
    // Every bay gets the same number of bars o, and the side gets k * o. For L = 60, cover 5 and
    // one intermediate leg, each bay is 25; with a limit of 15 one bar halves it to 12.5, giving 2
    // bars in all.
    auto conta = [&](uint8_t baie, float L) {
        const int k = baie + 1;
        int o = 0;
        while ((L - 2 * copriferro) / k / (o + 1) > passoMax)
            ControllaByteArm(++o, "numero di barre oltre 255");
        return k * o;
    };
    const char c = f.Forma;
    if (LetteraArm(c, 'R')) {
        num1 = conta(baie1, f.B);
        num2 = conta(baie2, f.H);
    } else if (LetteraArm(c, 'T')) {
        num1 = conta(baie1, f.B);
        num2 = conta(baie2, f.HSup);
    } else if (LetteraArm(c, 'I')) {
        num1 = conta(baie1, f.B);
        num2 = conta(baie2, f.HSup);
        num3 = conta(baie3, f.HInf);
    } else if (FormaSezione(c) == TFormaSezione::aCroce) {
        num1 = conta(baie1, f.B);
        num2 = conta(baie2, f.HMed);
    }
}

int NumeroBarreIntermedieTrave(int numIniziale, uint8_t diam, uint8_t& numero, uint8_t& aggiunte, bool salta1,
                               bool salta2, float passoMax, uint8_t esistenti, float copriferro, float faccia)
{
    aggiunte = 0;
    // On a skip, numero keeps the caller's value and only aggiunte is cleared.
    if (salta1 || salta2)
        return numIniziale;
    // The limit is never taken below the minimum spacing of the bar itself, so a very small
    // passoMax cannot ask for bars closer than they can be laid.
    const float consentito = std::max(passoMax, InterferroMinimo(diam));
    int p = 0;
    if (esistenti > 1 && consentito > 0)
        while ((faccia - 2 * copriferro) / (esistenti - 1) / (p + 1) > consentito)
            ControllaByteArm(++p, "numero di barre oltre 255");
    // p bars go into each gap between existing bars, and the product can pass 255 although p alone
    // fits. Face 50, cover 3, 3 existing bars and a limit of 10: the gaps of 22 need p = 2 (7.33),
    // so 4 bars are added. Fewer than two existing bars leave no gap and give 0.
    const int r = ControllaByteArm((esistenti > 1 ? esistenti - 1 : 0) * p, "numero di barre oltre 255");
    numero = static_cast<uint8_t>(r);
    aggiunte = static_cast<uint8_t>(r);
    return r;
}

// ---------------------------------------------------------------------------

void CalcolaArmaturaMinimaMassimaPilastro(bool senzaMinimo, bool sismica, vantor::TNormativa norma, char classe, float Ac,
                                          float fyd, float NEd, float& AsMax, float& AsMin)
{
    if (senzaMinimo) {
        AsMin = 0;
        AsMax = (norma == vantor::TNormativa::Norm2 ? 0.1f : 0.06f) * Ac;
        return;
    }
    // The axial-force term counts only for compression, which is positive here. Ac = 1600, NEd =
    // 100000 and fyd = 3913 give 2.56, below the 0.002 Ac = 3.2 of the Eurocode; class M or H then
    // lifts the minimum to 0.01 Ac = 16.
    const float daN = NEd > 0 && fyd > 0 ? 0.1f * NEd / fyd : 0.0f;
    AsMax = 0.04f * Ac;
    if (norma == vantor::TNormativa::Eurocodici) {
        AsMin = std::max(0.002f * Ac, daN);
        if (classe == 'M' || classe == 'H')
            AsMin = std::max(AsMin, 0.01f * Ac);
    } else {
        AsMin = std::max(0.003f * Ac, daN);
        if (sismica && (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018))
            AsMin = std::max(AsMin, 0.01f * Ac);
    }
}

// The Eurocode branch decides by position along the span and ignores zonaCritica; the Italian one
// relies on that flag and ignores ascissa. For class H, span 500 and depth 50, the end zones are
// 75 long: 0.5 at 60, 0 at exactly 75.
float RapportoMinimoArmaturaCompressaTrave(vantor::TNormativa norma, char classe, float luce, float altezza, float ascissa,
                                           bool zonaCritica, bool dissipativa)
{
    if (norma == vantor::TNormativa::Eurocodici) {
        float lz;
        if (classe == 'M')
            lz = altezza;
        else if (classe == 'H')
            lz = 1.5f * altezza;
        else
            return 0;
        return ascissa < lz || ascissa > luce - lz ? 0.5f : 0.0f;
    }
    if (dissipativa && (norma == vantor::TNormativa::DM2008 || (norma == vantor::TNormativa::DM2018 && classe != 'N')))
        return zonaCritica ? 0.5f : 0.25f;
    return 0;
}

void CalcolaArmaturaMinimaTrave(vantor::TNormativa norma, char classe, bool salta, bool minimoFisso, bool esenzioneF,
                                bool minimoSismico, char forma, float a, float b, float d, float e, float f,
                                float fctm, float fyk, float l, TMinimiTrave& r)
{
    r = {};
    // Areas in cm2 of two bars of 12, 14 and 16 mm: 2.26, 3.08 and 4.02.
    const float due12 = static_cast<float>(2 * std::numbers::pi * 0.6 * 0.6);
    const float due14 = static_cast<float>(2 * std::numbers::pi * 0.7 * 0.7);
    const float due16 = static_cast<float>(2 * std::numbers::pi * 0.8 * 0.8);
    if (salta)
        return;
    if (minimoFisso) {
        r.A1 = r.A2 = r.A3 = r.A4 = r.A5 = due16;
        return;
    }
    // EN 1992-1-1 9.2.1.1 (9.1N), NTC 2018 (4.1.45).
    auto minimoTrazione = [&](float larghezza) {
        // The second term takes over when 0.26 fctm / fyk falls below 0.0013. With fctm = 26 and
        // fyk = 4500 the ratio is 0.0015, so a width of 30 and d = 46 need 2.07 cm2.
        return std::max(0.26f * fctm / fyk * larghezza * d, 0.0013f * larghezza * d);
    };
    if (norma == vantor::TNormativa::Eurocodici) {
        r.A4 = minimoTrazione(f);
        r.A3 = minimoTrazione(e);
        r.A5 = std::min(r.A3, r.A4);
        r.RapportoMax = 0.04f;
        if (classe == 'M' || classe == 'H') {
            // EN 1998-1 5.4.3.1.2 (5.12): ρmin = 0.5 fctm / fyk.
            r.A5 = r.A2 = r.A1 = 0.5f * fctm / fyk * l;
            if (classe == 'H') {
                r.A5 = std::max(r.A5, due14);
                r.A2 = std::max(r.A2, due14);
                r.A1 = std::max(r.A1, due14);
            }
        }
        return;
    }
    // The fields change role with the code: here A1 and A2 carry the tension minimum and A3 to A5
    // the two 12 mm bars, whereas the Eurocode branch puts the tension minimum in A3 and A4.
    r.A4 = r.A3 = due12;
    r.A2 = minimoTrazione(f);
    r.A1 = minimoTrazione(e);
    r.RapportoMax = 0.04f;
    r.A5 = due12;
    if (!minimoSismico)
        return;
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        r.A4 = r.A3 = r.A5 = due14;
        if (FormaSezione(forma) == TFormaSezione::Fondazione) {
            r.A5 = std::max(r.A5, 0.002f * l);
            r.A4 = std::max(r.A4, 0.002f * l);
            r.A3 = std::max(r.A3, 0.002f * l);
        }
        // NTC 7.4.6.2.1: ρ ≥ 1.4 / fyk (fyk in N/mm²).
        const bool minimo14 = norma == vantor::TNormativa::DM2008 ? !(FormaSezione(forma) == TFormaSezione::Fondazione && esenzioneF) : FormaSezione(forma) != TFormaSezione::Fondazione;
        // DM2008 exempts a foundation beam only when esenzioneF is set; DM2018 exempts every
        // foundation beam.
        if (minimo14) {
            // Dividing fyk by 10 turns daN/cm2 into N/mm2: 4500 becomes 450, and a * b = 30 * 50
            // then needs 1.4 / 450 * 1500 = 4.67 cm2.
            const float m14 = 1.4f / (fyk / 10.0f) * a * b;
            r.A2 = std::max(r.A2, m14);
            r.A1 = std::max(r.A1, m14);
        }
    }
}

// The result and codice are separate outcomes: a low side ratio under the Eurocodes sets codice
// but still returns true, while a side below the minimum does both. When both apply, the
// minimum-size code overwrites the ratio. Where no rule is active it returns true with codice 0.
bool VerificaDimensioniPilastro(vantor::TNormativa norma, char classe, bool esenzioneNorma0, bool flagNorma1,
                                bool flagNorma56, const TFormaCLS& f, uint8_t& codice)
{
    codice = 0;
    const bool attiva = (norma == vantor::TNormativa::Norm0 && !esenzioneNorma0) || (norma == vantor::TNormativa::Norm1 && flagNorma1) ||
                        norma == vantor::TNormativa::Eurocodici ||
                        ((norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) && flagNorma56);
    if (!attiva)
        return true;
    constexpr float LatoMin = 25.0f;
    bool ok = true;
    auto rapportoBasso = [](float a, float b) {
        // Taking the smaller of the two quotients makes the test independent of which side is
        // longer: 20 x 100 and 100 x 20 both give 0.2, below 0.25.
        const float r = std::min(a / b, b / a);
        return vantor::Matematica::confrS(r, 0.25, 4) < 0;
    };
    switch (FormaSezione(f.Forma)) {
    case TFormaSezione::Rettangolare:
        if (norma == vantor::TNormativa::Eurocodici) {
            if (rapportoBasso(f.B, f.H))
                codice = CodiceVerifica::RapportoLati;
            if (classe == 'H' && std::min(f.B, f.H) < LatoMin) {
                codice = CodiceVerifica::DimensioniMinime;
                ok = false;
            }
        } else if (std::min(f.B, f.H) < LatoMin) {
            codice = CodiceVerifica::DimensioniMinime;
            ok = false;
        }
        break;
    case TFormaSezione::aT:
    case TFormaSezione::DoppioT:
    case TFormaSezione::aCroce: {
        const float h = f.AltezzaTotale(), w = f.LarghezzaTotale();
        if (norma == vantor::TNormativa::Eurocodici) {
            if (rapportoBasso(h, w))
                codice = CodiceVerifica::RapportoLati;
            if (classe == 'H' && (w < LatoMin || h < LatoMin)) {
                codice = CodiceVerifica::DimensioniMinime;
                ok = false;
            }
        } else if (std::min(h, w) < LatoMin) {
            codice = CodiceVerifica::DimensioniMinime;
            ok = false;
        }
        break;
    }
    case TFormaSezione::Circolare: {
        float rmin = 12.5f;
        bool applica = true;
        // Relies on the order of the enumerators: every code up to and including Norm2 needs a
        // radius of 15, the later ones 12.5. Under the Eurocodes the limit holds for class H only.
        if (norma <= vantor::TNormativa::Norm2)
            rmin = 15.0f;
        else if (norma == vantor::TNormativa::Eurocodici)
            applica = classe == 'H';
        if (applica && f.Raggio < rmin) {
            codice = CodiceVerifica::DimensioniMinime;
            ok = false;
        }
        break;
    }
    default:
        break;
    }
    return ok;
}

bool VerificaDimensioniTrave(vantor::TNormativa norma, char classe, bool sismica, const TFormaCLS& f, uint8_t& codice)
{
    codice = 0;
    const TFormaSezione c = FormaSezione(f.Forma);
    const bool forme = c == TFormaSezione::Rettangolare || c == TFormaSezione::aT || c == TFormaSezione::DoppioT ||
                       c == TFormaSezione::aCroce || c == TFormaSezione::Fondazione;
    if (norma == vantor::TNormativa::DM2008 && sismica && forme) {
        // The ratio uses the web width for the rectangle and the T and the overall width for the
        // other shapes, while the 20 cm limit below is always on the web. If both tests fail,
        // codice reports the ratio.
        const float larghezza = (c == TFormaSezione::Rettangolare || c == TFormaSezione::aT) ? f.B : f.LarghezzaTotale();
        const float altezza = c == TFormaSezione::Rettangolare ? f.H : f.AltezzaTotale();
        bool ok = true;
        if (f.B < 20) {
            codice = CodiceVerifica::LarghezzaTrave;
            ok = false;
        }
        if (larghezza / altezza < 0.25f) {
            codice = CodiceVerifica::RapportoBH;
            ok = false;
        }
        return ok;
    }
    // In this branch a breach only sets codice and the function still returns true, so a caller
    // has to read codice as well. The width test comes last and overwrites the ratio code.
    if (norma == vantor::TNormativa::Eurocodici && classe == 'H' && forme) {
        float h = f.AltezzaTotale(), w;
        switch (c) {
        case TFormaSezione::Rettangolare:
            w = f.B;
            break;
        case TFormaSezione::DoppioT:
            w = f.SbSupSx + f.B + f.SbSupDx;
            break;
        case TFormaSezione::aCroce:
            w = f.B;
            break;
        default:
            w = f.SbSupSx + f.B + f.SbSupDx;
            break;
        }
        if (h / w > 3.5f)
            codice = CodiceVerifica::RapportoBH;
        if (w < 20)
            codice = CodiceVerifica::LarghezzaTrave;
    }
    return true;
}

// fck and the result are in N/mm2. For fck = 25 and a bar up to 32 mm: fctm = 2.565, fctk = 1.795,
// fbd = 2.69. The two flags do not add up; either or both divide once by 1.5, giving 1.80.
float CalcolaTensioneAderenza(bool riduzione1, bool riduzione2, float fck, int diam)
{
    const double fctm = fck <= 50 ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
    const double fctk = 0.7 * fctm;
    const double eta2 = diam <= 32 ? 1.0 : (132.0 - diam) / 100.0;
    double fbd = 2.25 * eta2 * fctk / 1.5;
    if (riduzione1 || riduzione2)
        fbd /= 1.5;
    return static_cast<float>(fbd);
}

// sigma must be in N/mm2 like the bond stress, which is taken without reduction. A 16 mm bar at
// 391.3 with fck = 25 needs 4 * 391.3 / 2.69, about 581 mm.
float CalcolaLunghezzaAncoraggio(uint8_t diam, float sigma, float fck)
{
    const float fbd = CalcolaTensioneAderenza(false, false, fck, diam);
    float l = diam / 4.0f * sigma / fbd;
    // A length under 100 mm is replaced by 40 diameters rather than raised to 100: a 16 mm bar at
    // a stress of 50 computes about 74 mm and gets 640.
    if (l < 100.0f)
        l = 40.0f * diam;
    return l;
}

float CalcolaLunghezzaSovrapposizione(uint8_t diam, float sigma, float fck)
{
    return 1.5f * CalcolaLunghezzaAncoraggio(diam, sigma, fck);
}

// ---------------------------------------------------------------------------

int ConfrontaValoriAbs(float tolleranza, float x, float y)
{
    // Symmetric comparison: differences within the tolerance give 0, otherwise 1 when y is the
    // larger and -1 when x is.
    if (vantor::Matematica::confrS(std::fabs(y - x), tolleranza, 2) <= 0)
        return 0;
    return x <= y ? 1 : -1;
}

int ConfrontaValori(float tolleranza, float x, float y)
{
    // The difference keeps its sign, so a y below x also gives 0. A result of 1 is the one to test
    // for: y exceeds x by more than the tolerance.
    if (vantor::Matematica::confrS(y - x, tolleranza, 2) <= 0)
        return 0;
    return x <= y ? 1 : -1;
}

// Orders the loads of each section so that the heaviest come last, keeping the last k entries out
// of the sort. Each load's position before the sort stays in Ordinale, so it can be traced back
// afterwards.
void OrdinaCarichiSezioniPilastro(checkdata::TCARICHIELEMENTO& carichi, uint8_t k)
{
    if (carichi.empty())
        return;
    // The count of the first section numbers the set-aside loads of all of them, so the sections
    // are expected to hold equally many.
    const int n = static_cast<int>(carichi[0].size());
    std::vector<checkdata::TListaCarichiSezione> accantonati(carichi.size());
    if (k > 0) {
        for (std::size_t s = 0; s < carichi.size(); ++s) {
            auto& l = carichi[s];
            const int da = std::max(0, static_cast<int>(l.size()) - k);
            for (int i = da; i < static_cast<int>(l.size()); ++i) {
                auto c = l[i];
                // The original position in the full list: with 10 loads and k = 2 the two set
                // aside get 8 and 9, following the 0 to 7 given to the rest.
                c.Ordinale = n - k + (i - da);
                accantonati[s].push_back(c);
            }
            l.resize(da);
        }
    }
    for (auto& l : carichi) {
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i].Ordinale = static_cast<int32_t>(i);
        const int m = static_cast<int>(l.size());
        // By axial force: a later entry wins only when larger by more than 1.
        for (int d = m - 1; d >= 1; --d) {
            int scelto = 0;
            for (int j = 1; j <= d; ++j)
                if (ConfrontaValori(1.0f, l[scelto].N, l[j].N) == 1)
                    scelto = j;
            std::swap(l[scelto], l[d]);
        }
        // By the first moment, then the second, in magnitude.
        for (int d = m - 1; d >= 1; --d) {
            int scelto = 0;
            for (int j = 1; j <= d; ++j) {
                const float a1 = std::fabs(l[scelto].M1), b1 = std::fabs(l[j].M1);
                const int c = ConfrontaValoriAbs(1.0f, a1, b1);
                // The second moment decides only when the first moments are within the tolerance
                // of each other.
                if ((c == 1 && b1 > a1) ||
                    (c == 0 && vantor::Matematica::confrS(std::fabs(l[j].M2), std::fabs(l[scelto].M2), 1) > 0))
                    scelto = j;
            }
            std::swap(l[scelto], l[d]);
        }
        // One pass over neighbours with identical moments, which the moment sort may have left out
        // of axial order; the larger force moves towards the end.
        for (int i = 0; i + 1 < m; ++i)
            if (ConfrontaValori(1.0f, l[i + 1].N, l[i].N) == 1 && l[i].M1 == l[i + 1].M1 && l[i].M2 == l[i + 1].M2)
                std::swap(l[i], l[i + 1]);
    }
    // The set-aside loads return after the sorted ones, so the last k places still belong to them.
    if (k > 0)
        for (std::size_t s = 0; s < carichi.size(); ++s)
            carichi[s].insert(carichi[s].end(), accantonati[s].begin(), accantonati[s].end());
}

// Counts the loads at the end of the list that are zero in both end sections. Truncation makes
// anything below 1 in magnitude count as zero. With 3 such loads in the first section and 2 in the
// last, the result is 2; sections in between are not looked at.
int ContaCombinazioniNulleFinali(const checkdata::TCARICHIELEMENTO& carichi)
{
    if (carichi.empty())
        return 0;
    auto conta = [](const checkdata::TListaCarichiSezione& l) {
        int c = 0;
        for (auto it = l.rbegin(); it != l.rend(); ++it) {
            if (std::trunc(it->N) != 0 || std::trunc(it->M1) != 0 || std::trunc(it->M2) != 0)
                break;
            ++c;
        }
        return c;
    };
    return std::min(conta(carichi.front()), conta(carichi.back()));
}

// ---------------------------------------------------------------------------

void VerificaSforzoNormaleNormalizzato(vantor::TNormativa norma, char classe, bool dettagliSismici, float Ac, float N,
                                       float fcd, TDatiControllo_SfAxialNorm_Pil& r, uint8_t& codice,
                                       uint8_t& applicato)
{
    // Values left in place when no limit applies; applicato at 0 tells that case from a check that
    // passed.
    r = {100.0f, 0, 0, 0, 0, 1000.0f};
    applicato = 0;
    codice = 0;
    if (norma == vantor::TNormativa::Eurocodici && (classe == 'M' || classe == 'H')) {
        applicato = 1;
        const float nuLim = classe == 'M' ? 0.65f : 0.55f;
        // N is positive in compression; tension or a zero capacity gives nu = 0 and the ratio
        // 1000. Ac = 1600, fcd = 142 and N = 100000 give nu = 0.44, and class M a ratio of 0.65 /
        // 0.44 = 1.48. The force is stored with its sign reversed.
        const float nu = N > 0 && Ac * fcd > 0 ? N / (Ac * fcd) : 0.0f;
        const float rapporto = nu > 0 ? nuLim / nu : 1000.0f;
        if (nu > nuLim)
            codice = CodiceVerifica::SforzoNormalizzato;
        r = {nuLim, nu, Ac, -N, 0, rapporto};
        return;
    }
    if ((norma == vantor::TNormativa::DM2008 || (norma == vantor::TNormativa::DM2018 && classe != 'N')) && dettagliSismici) {
        applicato = 1;
        const float fattore = classe == 'A' ? 0.55f : 0.65f;
        // This branch compares forces instead of the normalised value, so r carries the limit
        // force where the Eurocode branch has nuLim. For class A with Ac = 1600 and fcd = 142 the
        // limit is 0.55 * 227200 = 124960.
        const float Nlim = fattore * Ac * fcd;
        const float rapporto = N > 0 ? Nlim / N : 1000.0f;
        if (N > Nlim)
            codice = classe == 'A' ? 162 : 163;
        r = {-Nlim, -N, Ac, -N, -Nlim, rapporto};
    }
}

int DiametroMassimoBarrePilastro(uint8_t tipoForma, bool estensione, int diamUtente)
{
    if (!estensione)
        return diamUtente;
    // The extension only widens the user's choice: 20 becomes 26, or 30 for shape type 3, while 32
    // stays 32.
    return std::max(diamUtente, tipoForma == 3 ? 30 : 26);
}

double InterasseMinimoBarreParete(int d) { return std::max(d / 10.0 + 2, 2 * d / 10.0); }

// Bars needed along a wall length L so that the spacing stays within passo. At least 2 result,
// even when the covers use up the length; a passo that is not positive gives 0. For d = 16, passo
// 20, covers of 3 and L = 120: u = 108.8, 5 gaps give 21.76 and 6 give 18.13, so 7 bars.
int NumeroFerriPerPassoMassimo(int d, double passo, double cDx, double cSx, double L)
{
    if (!(passo > 0))
        return 0;
    const double u = L - cDx - cSx - d / 10.0 - InterasseMinimoBarreParete(d);
    int n = 2;
    // The cap on n ends the loop when passo is too small to be reached in practice.
    while (u / (n - 1) > passo && n < 100000)
        ++n;
    return n;
}

} // namespace checks
