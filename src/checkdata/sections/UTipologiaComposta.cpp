// The composite column of a 'K' section type: the steel part looked up in
// the catalogues of tubes and I profiles, the kind told from the type's
// sizes, and the column's one modulus for the finite-element model.
#include "checkdata/sections/UTipologiaComposta.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>

#include "checkdata/sections/UTuboRiempito.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

// A hollow section of the catalogue by its name, with an optional " CF" or
// " HF" after it for the cold-formed or the hot-finished one (the
// hot-finished one first when the name alone is given). None when the name
// is not a tube of the catalogue.
std::optional<TDatiColonnaMista::TTubo> TuboCatalogo(const std::string& nome, bool& circolare, std::string& designazione)
{
    std::string chiave = vantor::ChiaveProfilo(nome), processo;
    // The suffix counts as a process only right after a digit: a key ending in 5CF loses the CF,
    // while one with a letter before it stays whole. The size test comes first because it guards
    // the index size() - 3.
    if (chiave.size() > 2 && (chiave.ends_with("CF") || chiave.ends_with("HF")) &&
        std::isdigit(static_cast<unsigned char>(chiave[chiave.size() - 3]))) {
        processo = chiave.substr(chiave.size() - 2);
        chiave.resize(chiave.size() - 2);
    }
    for (const bool chs : {true, false}) {
        // A process belongs to rectangular tubes only, so a name that carries one never matches a
        // circular tube.
        if (chs && !processo.empty())
            continue;
        const auto tab = vantor::TabellaProfili(chs ? vantor::TFamigliaProfili::CHS : vantor::TFamigliaProfili::RHS);
        const auto& k = *tab;
        for (const auto& c : k.Righe) {
            if (c.empty() || vantor::ChiaveProfilo(c[0]) != chiave)
                continue;
            auto num = [&](const char* col) { return static_cast<float>(k.Numero(c, k.ColonnaRichiesta(col))); };
            TDatiColonnaMista::TTubo t;
            if (chs) {
                t.H = t.B = num("D_mm");
                t.t = num("t_mm");
                t.A = num("A_cm2");
                t.Iy = t.Iz = num("I_cm4");
                t.Wply = t.Wplz = num("Wpl_cm3");
            } else {
                const std::size_t cp = k.ColonnaRichiesta("process");
                // The same designation stands on one row per process, so a row of the wrong
                // process is passed over and the search goes on. Without a process the first
                // matching row wins, which makes the row order of the table matter.
                if (!processo.empty() && (cp >= c.size() || vantor::ChiaveProfilo(c[cp]) != processo))
                    continue;
                t.H = num("h_mm");
                t.B = num("b_mm");
                t.t = num("t_mm");
                t.Ro = num("ro_mm");
                t.Ri = num("ri_mm");
                t.A = num("A_cm2");
                t.Iy = num("Iy_cm4");
                t.Wply = num("Wpl_y_cm3");
                t.Iz = num("Iz_cm4");
                t.Wplz = num("Wpl_z_cm3");
            }
            // The two output arguments are written only on a match; when no row fits, the caller's
            // values stay as they were.
            circolare = chs;
            // A rectangular tube is named with its process (HF, CF): both
            // are in the catalogue under one designation.
            designazione = chs ? c[0] : c[0] + " " + c[k.ColonnaRichiesta("process")];
            return t;
        }
    }
    return std::nullopt;
}

// Two sizes in cm equal within half a millimetre.
bool StessaMisura(double cm, double mm)
{
    return std::fabs(cm * 10.0 - mm) <= 0.5;
}

std::string Cm(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

std::optional<TTipologiaComposta> TipologiaCompostaAmmessa(const vantor2::TSezione& t)
{
    // File errors and damaged data go on to the caller, so that an unreadable catalogue isn't
    // taken for an unsuitable type. Their clauses must stay ahead of the EMovra one, which would
    // otherwise swallow those derived from it. Other EMovra errors become an empty result.
    try {
        return TipologiaComposta(t);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        return std::nullopt;
    }
}

TTipologiaComposta TipologiaComposta(const vantor2::TSezione& t)
{
    const std::string tip = "la tipologia \"" + t.Nome + "\"";
    TTipologiaComposta r;
    r.D1 = t.D[1], r.D2 = t.D[2];
    // D2 = 0 is let through because it marks a circular section; D1 is always needed.
    if (!std::isfinite(r.D1) || !std::isfinite(r.D2) || !(r.D1 > 0) || r.D2 < 0)
        throw vantor::EMovra(tip + " senza le dimensioni della sezione (D1 x D2)");
    bool circolare = false;
    if (const auto tubo = TuboCatalogo(t.Nome, circolare, r.NomeTubo)) {
        r.Tubo = *tubo;
        if (circolare) {
            r.Tipo = 1;
            // The half-millimetre tolerance lets a rounded size through: D1 = 21.9 cm matches a
            // tube of 219.1 mm, while 21.8 cm is refused.
            if (r.D2 != 0 || !StessaMisura(r.D1, tubo->H))
                throw vantor::EMovra(tip + ": un tubo circolare riempito vuole D1 pari al diametro del tubo (" +
                                     Cm(tubo->H / 10) + " cm) e D2 = 0; indicati D1 = " + Cm(r.D1) +
                                     ", D2 = " + Cm(r.D2));
            return r;
        }
        r.Tipo = 2;
        // Either way round: D1 along the section's x.
        if (StessaMisura(r.D1, tubo->B) && StessaMisura(r.D2, tubo->H))
            return r;
        if (StessaMisura(r.D1, tubo->H) && StessaMisura(r.D2, tubo->B)) {
            // Turns the tube so that B lies along D1, as the stiffness functions below expect. A
            // tube with H = 200 and B = 100 mm given as 20 x 10 cm becomes H = 100, B = 200, and
            // the inertias and plastic moduli must change places with the sides.
            std::swap(r.Tubo.H, r.Tubo.B);
            std::swap(r.Tubo.Iy, r.Tubo.Iz);
            std::swap(r.Tubo.Wply, r.Tubo.Wplz);
            return r;
        }
        throw vantor::EMovra(tip + ": D1 x D2 (" + Cm(r.D1) + " x " + Cm(r.D2) + " cm) non sono i lati del tubo (" +
                             Cm(tubo->B / 10) + " x " + Cm(tubo->H / 10) + " cm)");
    }
    // The section type names the profile as a steel type names its own: a
    // name outside the catalogue leaves the column unchecked.
    quarnet::TProfiloOmbrikIn p;
    // A name outside the catalogue is reported again with the section type's name in the message,
    // while file errors pass unchanged.
    try {
        p = quarnet::ConvertiProfInOmbrikIn(t.Nome);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra(tip + " non indica un profilo a I o H né un tubo del catalogo");
    }
    r.Profilo = p.Nome;
    if (r.D2 == 0) {
        // The profile fits a circle when its corner-to-corner diagonal is shorter than the
        // diameter. A 200 x 200 mm profile has a diagonal of about 283 mm: it fits D1 = 30 cm
        // without a tube, but not with D3 = 1 cm, which leaves 280 mm inside.
        const double diag = std::hypot(p.h, p.b), d3 = t.D[3];
        if (!std::isfinite(d3) || d3 < 0)
            throw vantor::EMovra(tip + ": spessore del tubo (D3) non valido");
        if (d3 > 0) {
            r.Tipo = 6;
            r.Tubo.H = r.Tubo.B = static_cast<float>(r.D1 * 10);
            r.Tubo.t = static_cast<float>(d3 * 10);
            // The first test makes sure that the tube has a hollow at all before the profile is
            // compared with it.
            if (!(2 * d3 < r.D1) || !(diag < (r.D1 - 2 * d3) * 10))
                throw vantor::EMovra(tip + ": il profilo " + p.Nome + " non entra nel tubo di diametro " + Cm(r.D1) +
                                     " cm e spessore " + Cm(d3) + " cm");
            return r;
        }
        r.Tipo = 5;
        if (!(diag < r.D1 * 10))
            throw vantor::EMovra(tip + ": il profilo " + p.Nome + " non entra nel cerchio di diametro " + Cm(r.D1) +
                                 " cm");
        return r;
    }
    // Tested before the encased kind, which needs concrete larger than the profile on both sides.
    // With a 300 x 300 mm profile, 30 x 30 cm is kind 4, 40 x 40 is kind 3, and 30 x 40 throws.
    if (StessaMisura(r.D1, p.b) && StessaMisura(r.D2, p.h)) {
        r.Tipo = 4;
        return r;
    }
    r.Tipo = 3;
    if (!(r.D1 * 10 > p.b) || !(r.D2 * 10 > p.h))
        throw vantor::EMovra(tip + ": il profilo " + p.Nome + " (" + Cm(p.b / 10) + " x " + Cm(p.h / 10) +
                             " cm) esce dal calcestruzzo D1 x D2 (" + Cm(r.D1) + " x " + Cm(r.D2) + " cm)");
    return r;
}

std::string NomeTipoComposta(uint8_t tipo)
{
    switch (tipo) {
    case 1: return "tubo circolare riempito di calcestruzzo";
    case 2: return "tubo rettangolare riempito di calcestruzzo";
    case 3: return "profilo a I completamente rivestito di calcestruzzo";
    case 4: return "profilo a I parzialmente rivestito (calcestruzzo tra le ali)";
    case 5: return "profilo a I in una sezione circolare di calcestruzzo";
    case 6: return "profilo a I in un tubo circolare riempito di calcestruzzo";
    default: return "sconosciuto";
    }
}

std::string NomeTuboCircolareCatalogo(double Dmm, double tmm)
{
    const auto tab = vantor::TabellaProfili(vantor::TFamigliaProfili::CHS);
    const auto& k = *tab;
    const std::size_t cd = k.ColonnaRichiesta("D_mm"), ct = k.ColonnaRichiesta("t_mm");
    // Both sizes must agree within 0.05 mm, much closer than the tolerance used for section sizes;
    // the first such row gives the name, and no match gives an empty string.
    for (const auto& c : k.Righe)
        if (!c.empty() && std::fabs(k.Numero(c, cd) - Dmm) <= 0.05 && std::fabs(k.Numero(c, ct) - tmm) <= 0.05)
            return c[0];
    return {};
}

std::string TestoMisuraAcciaio(double cm)
{
    // To the hundredth first, so that a float's 21.9099998 reads 21.91.
    const double c = std::round(cm * 100) / 100;
    std::array<char, 32> t{};
    // A value that is whole in tenths prints one decimal, any other two: 30 gives "30.0" and 21.91
    // gives "21.91". The small margin absorbs the binary rounding of c * 10.
    std::snprintf(t.data(), t.size(), std::fabs(c * 10 - std::round(c * 10)) < 1e-6 ? "%.1f" : "%.2f", c);
    return t.data();
}

// Splits the section into steel and concrete second moments about both axes and hands them to
// CalcolaModuloPonderato with the two moduli. Returns 0 for an unknown kind or when the steel
// outweighs the outline, so callers must treat 0 as no result.
double ModuloEquivalenteTipologiaComposta(const TTipologiaComposta& k, double Ea, double Ec)
{
    const double pi = std::numbers::pi;
    const auto& tb = k.Tubo;
    const double t = tb.t / 10.0;  // cm
    // Steel and concrete second moments about the section's x (along D1)
    // and y axes, cm⁴.
    double iax = 0, iay = 0, icx = 0, icy = 0;
    if (k.Tipo == 1) {
        // Sizes go from mm to cm before use: a 219.1 x 6.3 mm tube has an inner diameter of 21.91
        // - 1.26 = 20.65 cm and a concrete inertia of about 8926 cm⁴.
        const double di = tb.H / 10.0 - 2 * t;
        iax = iay = tb.Iy;
        icx = icy = pi * std::pow(di, 4) / 64;
    } else if (k.Tipo == 2) {
        // Iy of the catalogue is about the axis along the width B (D1).
        iax = tb.Iy, iay = tb.Iz;
        const auto c = InerzieRettangoloArrotondato(tb.B / 10.0 - 2 * t, tb.H / 10.0 - 2 * t, tb.Ri / 10.0);
        icx = c.Ix, icy = c.Iy;
    } else {
        quarnet::TSezOmbrik s;
        // The profile must be set before CalcolaOmbrik, whose inertias are read next and brought
        // from mm⁴ to cm⁴.
        s.P1 = quarnet::ConvertiProfInOmbrikIn(k.Profilo);
        quarnet::CalcolaOmbrik(s);
        // The web along y (the profile's h along D2): its strong axis is x.
        const double px = s.Iy / 1e4, pz = s.Iz / 1e4;
        double ox = 0, oy = 0;
        if (k.Tipo == 3 || k.Tipo == 4) {
            // The x axis runs along D1, so D2 is the cubed side: 30 x 40 cm gives ox = 160000 and
            // oy = 90000 cm⁴.
            ox = k.D1 * std::pow(k.D2, 3) / 12;
            oy = k.D2 * std::pow(k.D1, 3) / 12;
        } else if (k.Tipo == 5) {
            ox = oy = pi * std::pow(k.D1, 4) / 64;
        } else if (k.Tipo == 6) {
            const auto a = Tub(k.D1, t);
            iax = a.Ix, iay = a.Iy;
            // The concrete outline is the inner circle, 38 cm for D1 = 40 and t = 1, so the ring
            // is already left out and only the profile is deducted below.
            ox = oy = pi * std::pow(k.D1 - 2 * t, 4) / 64;
        } else {
            return 0;
        }
        iax += px, iay += pz;
        icx = ox - px, icy = oy - pz;
    }
    // Written as negated comparisons so that a NaN is refused as well as a negative inertia.
    if (!(icx >= 0) || !(icy >= 0))
        return 0;
    return CalcolaModuloPonderato(Ea, iax, iay, Ec, icx, icy);
}

// Builds the same split as ModuloEquivalenteTipologiaComposta and adds areas, gross section
// properties and the bars' share. The geometry of each kind stands in both functions, so a change
// to one must be made in the other. Areas are in cm² and inertias in cm⁴, which As, IsX and IsY
// must follow.
TRigidezzeComposta RigidezzeTipologiaComposta(const TTipologiaComposta& k, double Ea, double Ecm, double Es,
                                              double As, double IsX, double IsY)
{
    const double pi = std::numbers::pi;
    const auto& tb = k.Tubo;
    const double t = tb.t / 10.0; // cm
    TRigidezzeComposta r;
    // These are references into the result, so the branches below fill r.Ia directly.
    double& iax = r.Ia[0];
    double& iay = r.Ia[1];
    double icx = 0, icy = 0;
    if (k.Tipo == 1) {
        const double D = tb.H / 10.0, di = D - 2 * t;
        r.Aa = tb.A;
        r.Ac = pi * di * di / 4;
        iax = iay = tb.Iy;
        icx = icy = pi * std::pow(di, 4) / 64;
        r.A = pi * D * D / 4;
        r.I[0] = r.I[1] = pi * std::pow(D, 4) / 64;
    } else if (k.Tipo == 2) {
        // Iy of the catalogue is about the axis along the width B (D1).
        const double B = tb.B / 10.0, H = tb.H / 10.0, ri = tb.Ri / 10.0;
        r.Aa = tb.A;
        // Each rounded inner corner takes ri² - π ri² / 4 from the rectangle; the four together
        // take 0.86 cm² for ri = 1 cm.
        r.Ac = (B - 2 * t) * (H - 2 * t) - (4 - pi) * ri * ri;
        iax = tb.Iy, iay = tb.Iz;
        const auto c = InerzieRettangoloArrotondato(B - 2 * t, H - 2 * t, ri);
        icx = c.Ix, icy = c.Iy;
        r.A = B * H;
        r.I[0] = B * H * H * H / 12;
        r.I[1] = H * B * B * B / 12;
    } else if (k.Tipo >= 3 && k.Tipo <= 6) {
        quarnet::TSezOmbrik s;
        s.P1 = quarnet::ConvertiProfInOmbrikIn(k.Profilo);
        quarnet::CalcolaOmbrik(s);
        // The web along y (the profile's h along D2): its strong axis is x.
        const double px = s.Iy / 1e4, pz = s.Iz / 1e4, pa = s.A / 100;
        double ox = 0, oy = 0, oa = 0;
        if (k.Tipo == 3 || k.Tipo == 4) {
            ox = k.D1 * std::pow(k.D2, 3) / 12;
            oy = k.D2 * std::pow(k.D1, 3) / 12;
            oa = k.D1 * k.D2;
            r.A = oa, r.I[0] = ox, r.I[1] = oy;
        } else if (k.Tipo == 5) {
            ox = oy = pi * std::pow(k.D1, 4) / 64;
            oa = pi * k.D1 * k.D1 / 4;
            r.A = oa, r.I[0] = ox, r.I[1] = oy;
        } else {
            const auto a = Tub(k.D1, t);
            const double di = k.D1 - 2 * t;
            iax = a.Ix, iay = a.Iy;
            // Area of the ring alone, about 122.5 cm² for D1 = 40 and t = 1 cm; the profile's area
            // is added to it after the branches.
            r.Aa = pi * (k.D1 * k.D1 - di * di) / 4;
            ox = oy = pi * std::pow(di, 4) / 64;
            oa = pi * di * di / 4;
            r.A = pi * k.D1 * k.D1 / 4;
            r.I[0] = r.I[1] = pi * std::pow(k.D1, 4) / 64;
        }
        iax += px, iay += pz;
        r.Aa += pa;
        // The concrete is what the outline leaves once the profile is taken out, for the area as
        // for the inertias.
        r.Ac = oa - pa;
        icx = ox - px, icy = oy - pz;
    } else {
        return {};
    }
    // A negative or NaN concrete part gives a default result, dropping the values already written
    // to r.
    if (!(icx >= 0) || !(icy >= 0) || !(r.Ac >= 0))
        return {};
    r.Ic[0] = icx, r.Ic[1] = icy;
    r.EA = Ea * r.Aa + Es * As + Ecm * r.Ac;
    // The concrete enters the bending stiffness at 0.6 of its modulus, but the axial stiffness EA
    // at its full value.
    r.EIx = Ea * iax + Es * IsX + 0.6 * Ecm * icx;
    r.EIy = Ea * iay + Es * IsY + 0.6 * Ecm * icy;
    return r;
}

} // namespace checkdata
