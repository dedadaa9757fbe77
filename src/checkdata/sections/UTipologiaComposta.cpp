// The composite column of a 'K' section type: the steel part looked up in
// the catalogues of tubes and I profiles, the kind told from the type's
// sizes, and the column's one modulus for the finite-element model.
#include "checkdata/sections/UTipologiaComposta.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>

#include "checkdata/sections/UTuboRiempito.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

std::string ChiaveTubo(const std::string& s)
{
    std::string o;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            o += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return o;
}

std::vector<std::string> CelleCsv(const std::string& r)
{
    std::vector<std::string> c;
    std::stringstream ss(r);
    for (std::string t; std::getline(ss, t, ',');)
        c.push_back(t);
    return c;
}

double NumeroCatalogo(const std::string& t, const std::string& file)
{
    std::size_t n = 0;
    double v = 0;
    try {
        v = std::stod(t, &n);
    } catch (const std::exception&) {
        n = 0;
    }
    if (n == 0 || !std::isfinite(v))
        throw vantor::EFileDanneggiato("Catalogo dei profili " + file + ": valore non numerico \"" + t + "\"");
    return v;
}

// A hollow section of the catalogue by its name, with an optional " CF" or
// " HF" after it for the cold-formed or the hot-finished one (the
// hot-finished one first when the name alone is given). None when the name
// is not a tube of the catalogue.
std::optional<TDatiColonnaMista::TTubo> TuboCatalogo(const std::string& nome, bool& circolare, std::string& designazione)
{
    std::string chiave = ChiaveTubo(nome), processo;
    if (chiave.size() > 2 && (chiave.ends_with("CF") || chiave.ends_with("HF")) &&
        std::isdigit(static_cast<unsigned char>(chiave[chiave.size() - 3]))) {
        processo = chiave.substr(chiave.size() - 2);
        chiave.resize(chiave.size() - 2);
    }
    for (const bool chs : {true, false}) {
        const std::string file = chs ? "steel_profiles_CHS.csv" : "steel_profiles_RHS.csv";
        std::ifstream in(vantor::FileDatiRiferimento(file));
        if (!in)
            throw vantor::EErroreIO("Impossibile aprire il catalogo dei profili " + file);
        std::string riga;
        std::getline(in, riga);
        while (std::getline(in, riga)) {
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            const auto c = CelleCsv(riga);
            if (c.empty() || ChiaveTubo(c[0]) != chiave)
                continue;
            TDatiColonnaMista::TTubo t;
            if (chs) {
                if (c.size() < 8 || !processo.empty())
                    continue;
                // designation, D, t, A, G, I, Wel, Wpl
                t.H = t.B = static_cast<float>(NumeroCatalogo(c[1], file));
                t.t = static_cast<float>(NumeroCatalogo(c[2], file));
                t.A = static_cast<float>(NumeroCatalogo(c[3], file));
                t.Iy = t.Iz = static_cast<float>(NumeroCatalogo(c[5], file));
                t.Wply = t.Wplz = static_cast<float>(NumeroCatalogo(c[7], file));
            } else {
                // designation, kind, process, standard, h, b, t, ro, ri, A, G,
                // Iy, Wel,y, Wpl,y, iy, Iz, Wel,z, Wpl,z
                if (c.size() < 18 || (!processo.empty() && ChiaveTubo(c[2]) != processo))
                    continue;
                t.H = static_cast<float>(NumeroCatalogo(c[4], file));
                t.B = static_cast<float>(NumeroCatalogo(c[5], file));
                t.t = static_cast<float>(NumeroCatalogo(c[6], file));
                t.Ro = static_cast<float>(NumeroCatalogo(c[7], file));
                t.Ri = static_cast<float>(NumeroCatalogo(c[8], file));
                t.A = static_cast<float>(NumeroCatalogo(c[9], file));
                t.Iy = static_cast<float>(NumeroCatalogo(c[11], file));
                t.Wply = static_cast<float>(NumeroCatalogo(c[13], file));
                t.Iz = static_cast<float>(NumeroCatalogo(c[15], file));
                t.Wplz = static_cast<float>(NumeroCatalogo(c[17], file));
            }
            circolare = chs;
            // A rectangular tube is named with its process (HF, CF): both
            // are in the catalogue under one designation.
            designazione = chs ? c[0] : c[0] + " " + c[2];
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

TTipologiaComposta TipologiaComposta(const vantor2::TSezione& t)
{
    const std::string tip = "la tipologia \"" + t.Nome + "\"";
    TTipologiaComposta r;
    r.D1 = t.D[1], r.D2 = t.D[2];
    if (!std::isfinite(r.D1) || !std::isfinite(r.D2) || !(r.D1 > 0) || r.D2 < 0)
        throw vantor::EMovra(tip + " senza le dimensioni della sezione (D1 x D2)");
    bool circolare = false;
    if (const auto tubo = TuboCatalogo(t.Nome, circolare, r.NomeTubo)) {
        r.Tubo = *tubo;
        if (circolare) {
            r.Tipo = 1;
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
        const double diag = std::hypot(p.h, p.b), d3 = t.D[3];
        if (!std::isfinite(d3) || d3 < 0)
            throw vantor::EMovra(tip + ": spessore del tubo (D3) non valido");
        if (d3 > 0) {
            r.Tipo = 6;
            r.Tubo.H = r.Tubo.B = static_cast<float>(r.D1 * 10);
            r.Tubo.t = static_cast<float>(d3 * 10);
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

double ModuloEquivalenteTipologiaComposta(const TTipologiaComposta& k, double Ea, double Ec)
{
    const double pi = std::numbers::pi;
    const auto& tb = k.Tubo;
    const double t = tb.t / 10.0;  // cm
    // Steel and concrete second moments about the section's x (along D1)
    // and y axes, cm⁴.
    double iax = 0, iay = 0, icx = 0, icy = 0;
    if (k.Tipo == 1) {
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
        s.P1 = quarnet::ConvertiProfInOmbrikIn(k.Profilo);
        quarnet::CalcolaOmbrik(s);
        // The web along y (the profile's h along D2): its strong axis is x.
        const double px = s.Iy / 1e4, pz = s.Iz / 1e4;
        double ox = 0, oy = 0;
        if (k.Tipo == 3 || k.Tipo == 4) {
            ox = k.D1 * std::pow(k.D2, 3) / 12;
            oy = k.D2 * std::pow(k.D1, 3) / 12;
        } else if (k.Tipo == 5) {
            ox = oy = pi * std::pow(k.D1, 4) / 64;
        } else if (k.Tipo == 6) {
            const auto a = Tub(k.D1, t);
            iax = a.Ix, iay = a.Iy;
            ox = oy = pi * std::pow(k.D1 - 2 * t, 4) / 64;
        } else {
            return 0;
        }
        iax += px, iay += pz;
        icx = ox - px, icy = oy - pz;
    }
    if (!(icx >= 0) || !(icy >= 0))
        return 0;
    return CalcolaModuloPonderato(Ea, iax, iay, Ec, icx, icy);
}

} // namespace checkdata
