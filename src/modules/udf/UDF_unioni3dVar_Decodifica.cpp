// Forces, steel grades and concrete classes as the steel designers take
// them, and the cut of a member's end against another member's section
// measured on the section's outline.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "checkdata/preparation/UDatiInputPilastri.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"

namespace udf {

namespace {

// Translates forces, steel names and concrete strengths into the conventions and class codes of
// the joint designers, and measures how far a member's section reaches on either side of a joint.
// The converters are pure mappings, while the material decoders first look up a material number in
// InputMovra and then pass its name or strength to the matching classifier. The cut calculation
// works on the section types, members and nodes already held by TUdf_Dati, so these must be loaded
// first.
constexpr double kGradiConcio = 3.14159265358979323846 / 180.0;

// Grade names compared regardless of case and of the spaces around them:
// the material editor writes "FeB44k" where the table says "FeB44K".
std::string Normalizzato(const std::string& s)
{
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // which accented letters can give.
    std::string r;
    for (char c : s)
        r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto a = r.find_first_not_of(' ');
    // An empty or all-blank name stops here; substr would throw if it started at npos.
    if (a == std::string::npos)
        return {};
    return r.substr(a, r.find_last_not_of(' ') - a + 1);
}

// Only the table entries are normalized here, so n must arrive already normalized. Inner spaces
// still count: "S275N/NL" does not match "S275 N/NL".
bool Tra(const std::string& n, std::initializer_list<const char*> l)
{
    for (const char* x : l)
        if (n == Normalizzato(x))
            return true;
    return false;
}

} // namespace

// Moments are divided by 100, forces are not, and M13 changes sign: M12 = 500 and M13 = 300 give
// M1 = 5 and M2 = -3.
TUdf_Dati_SollGen TUdf_Dati::ConverteSollecitazioni(const TUdf_Dati_SollUdf& s)
{
    TUdf_Dati_SollGen g;
    g.SN = s.N;
    g.M1 = s.M12 / 100;
    g.M2 = -s.M13 / 100;
    g.Mt = s.Mt / 100;
    g.T1 = s.T12;
    g.T2 = s.T13;
    return g;
}

// Here M1 comes from M13 and M2 from M12, the reverse of ConverteSollecitazioni. Beams also flip
// the sign of N, M13 and T13, columns keep all signs.
TUdf_Dati_SollGen TUdf_Dati::ConverteSollecitazioniOLD(const TUdf_Dati_SelezElemento_Asta& a,
                                                       const TUdf_Dati_SollUdf& s) const
{
    TUdf_Dati_SollGen g;
    if (Asta(a.Num).ElemTrave) {
        g.SN = -s.N;
        g.M1 = -s.M13 / 100;
        g.M2 = s.M12 / 100;
        g.T1 = -s.T13;
        g.T2 = s.T12;
    } else {
        g.SN = s.N;
        g.M1 = s.M13 / 100;
        g.M2 = s.M12 / 100;
        g.T1 = s.T13;
        g.T2 = s.T12;
    }
    return g;
}

int32_t TUdf_Dati::CodiceAcciaioCarp(const std::string& Nome)
{
    const std::string n = Normalizzato(Nome);
    if (Tra(n, {"S235", "S235 W", "S235 H"}))
        return 0;
    if (Tra(n, {"S275", "S275 N/NL", "S275 M/ML", "S275 H", "S275 NH/NLH", "S275 MH/MLH"}))
        return 1;
    if (Tra(n, {"S355", "S355 N/NL", "S355 M/ML", "S355 W", "S355 H", "S355 NH/NLH", "S355 MH/MLH"}))
        return 2;
    // An empty or unlisted name gets 3 rather than an error.
    return 3;
}

int32_t TUdf_Dati::CodiceAcciaioArm(const std::string& Nome)
{
    // The bar grade's class is the columns' one rule; the joints' names may
    // carry the spaces the material editor pads them with.
    return checkdata::ClasseAcciaioPilastri(Normalizzato(Nome));
}

int32_t TUdf_Dati::CodiceCls(int32_t v)
{
    struct TFascia {
        int32_t a, b, codice;
    };
    // Both ends of a band are included and the bands join without gaps for integers: 360 gives 5
    // and 361 gives 6. Below 141 or above 1200 the result is 0.
    constexpr TFascia fasce[] = {{141, 190, 1},   {191, 240, 2},   {241, 290, 3},   {291, 340, 4},   {341, 360, 5},
                                 {361, 390, 6},   {391, 440, 7},   {441, 490, 8},   {491, 540, 9},   {541, 590, 10},
                                 {591, 660, 11},  {661, 740, 12},  {741, 840, 13},  {841, 940, 14},  {941, 1040, 15},
                                 {1041, 1100, 16}, {1101, 1200, 17}};
    for (const auto& f : fasce)
        if (v >= f.a && v <= f.b)
            return f.codice;
    return 0;
}

int32_t TUdf_Dati::DecodificaTipoAcciaioArm_UTM_Old(int32_t NumMat) const
{
    // Material numbers start at 1. The range is tested before the model, so a bad number raises
    // the range error even when no model is loaded.
    if (NumMat < 1 || NumMat > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(NumMat, 1, vantor2::NumMaterialiPerTipo);
    if (InputMovra == nullptr)
        throw vantor::EMovra("Modello della struttura non disponibile per le unioni di forza");
    const auto norma = InputMovra->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    return CodiceAcciaioArm(InputMovra->EditorMateriali.AcciaioArm(NumMat).TipoDaNorm(norma));
}

int32_t TUdf_Dati::DecodificaTipoCls_UTM_Old(int32_t NumMat) const
{
    if (NumMat < 1 || NumMat > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(NumMat, 1, vantor2::NumMaterialiPerTipo);
    if (InputMovra == nullptr)
        throw vantor::EMovra("Modello della struttura non disponibile per le unioni di forza");
    return CodiceCls(InputMovra->EditorMateriali.Cls(NumMat).Rck);
}

float TUdf_Dati::CalcolaConcioTrave(int32_t NumNodo, const TUdf_Dati_SelezElemento_Asta& app,
                                    const TUdf_Dati_SelezElemento_Asta& sog, bool FlagAccorciaApp) const
{
    const auto& s = Tipo(app.Tip);
    const auto& m = Asta(app.Num);
    // Starting values beyond any expected outline, so the first point or crossing replaces both;
    // trovato keeps them from being returned.
    double lo = 32000, hi = -32000;
    const double dx = s.DistCenBarX;
    double dz = 0, ang = 0;
    const bool destra = vantor::Matematica::SeAstaADestra(sog.Roll, app.Roll);
    if (m.ElemTrave) {
        dz = m.SpoZ;
        ang = -app.RotAsse;
        if (m.Noi == NumNodo)
            ang = -ang;
        ang = destra ? ang - sog.Alzo : ang + sog.Alzo;
        // When shortening, the outline stays unrotated because the cutting lines carry the slope
        // through their two end heights.
        if (FlagAccorciaApp)
            ang = 0;
    } else {
        dz = -s.DistCenBarZ;
        ang = Nodo(NumNodo).Ang - sog.Roll;
    }
    // The member's axis passes through the centre of the outline's box.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The box starts from the first point, not from zero: an outline with X from 10 to 30 is
    // centred on 20, not 15.
    bool primo = true;
    for (const auto& poligono : s.Vertici)
        for (const auto& p : poligono) {
            x0 = primo ? p.X : std::min<double>(x0, p.X), x1 = primo ? p.X : std::max<double>(x1, p.X);
            y0 = primo ? p.Y : std::min<double>(y0, p.Y), y1 = primo ? p.Y : std::max<double>(y1, p.Y);
            primo = false;
        }
    const double xr = (x0 + x1) / 2, yr = (y0 + y1) / 2;
    const double c = std::cos(ang * kGradiConcio), sn = std::sin(ang * kGradiConcio);
    bool trovato = false;
    for (const auto& poligono : s.Vertici) {
        vantor::TPointArrayS pt{};
        const int n = std::min<int>(static_cast<int>(poligono.size()), 1001);
        for (int i = 0; i < n; ++i) {
            // Centring and offsets come before the rotation, so the outline turns about the
            // shifted origin and not about its own centre.
            const double e = poligono[static_cast<std::size_t>(i)].X - xr + dx;
            const double v = poligono[static_cast<std::size_t>(i)].Y - yr - dz;
            const double e1 = e * c - v * sn, v1 = e * sn + v * c;
            pt[i] = {static_cast<float>(e1), static_cast<float>(v1)};
            if (!FlagAccorciaApp) {
                lo = std::min(lo, e1), hi = std::max(hi, e1);
                trovato = true;
            }
        }
        // Without shortening the corners have already given the extent; with fewer than three
        // points there is no area to cross.
        if (!FlagAccorciaApp || n < 3)
            continue;
        double hh = 0, ya = 0, yb = 0;
        if (m.ElemTrave) {
            hh = Tipo(sog.Tip).H / 2;
            ya = Asta(sog.Num).NiPosZ, yb = Asta(sog.Num).NfPosZ;
        } else {
            hh = Tipo(sog.Tip).B / 2;
            ya = yb = hh;
        }
        // Three lines half a size apart: with B = 20 a column is cut at 10, 0 and -10. For a beam
        // they start at the end heights of sog and step down by H / 2.
        for (int k = 0; k < 3; ++k) {
            int ni = 0;
            vantor::TPointArrayS inc{};
            vantor::Poligoni::Inter_RettaPoligono(-150, ya, 150, yb, n, pt, ni, inc, false);
            for (int i = 0; i < ni; ++i) {
                lo = std::min<double>(lo, inc[i].X), hi = std::max<double>(hi, inc[i].X);
                trovato = true;
            }
            ya -= hh, yb -= hh;
        }
    }
    // An outline the lines never cross asks for no cut.
    if (!trovato)
        return 0;
    // Turns the two extremes into lengths on either side of the axis: -7 and 13 become 7 and 13.
    // When shortening, lo only changes sign, so an outline wholly on the positive side gives a
    // negative length.
    if (!FlagAccorciaApp)
        lo = std::abs(lo), hi = std::abs(hi);
    else
        lo = -lo;
    if (m.Noi == NumNodo)
        std::swap(lo, hi);
    // At the member's Noi end this undoes the swap just above; at the other end it is the only
    // one.
    if (FlagAccorciaApp)
        std::swap(lo, hi);
    return static_cast<float>(destra ? lo : hi);
}

} // namespace udf
