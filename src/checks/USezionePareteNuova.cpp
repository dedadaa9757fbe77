#include "checks/USezionePareteNuova.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UProgettoPareti.h"
#include "checks/UVerificaPareteAperture.h"
#include "checks/UVerificaPareteCA.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// A spacing rebuilt from a whole number of intervals matches the stored
// single within this (cm).
constexpr double TollPassoSpn = 1e-3;

bool spnTrave(const uint8_t* e)
{
    float z = 0;
    std::memcpy(&z, e + PezzoPareteCA::Z, sizeof z);
    return e[PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave && std::fabs(z) < 1e-20f;
}

float spnSingle(const uint8_t* e, std::size_t o)
{
    float v = 0;
    std::memcpy(&v, e + o, sizeof v);
    return v;
}

// Intervals of `passo` over `lunghezza` that give it back; -1 when none.
int spnIntervalli(double lunghezza, double passo)
{
    if (!(passo > 0) || !(lunghezza > 0) || !std::isfinite(lunghezza / passo))
        return -1;
    const double q = lunghezza / passo;
    if (q > 5000)
        return -1;
    const int n = std::max(1, static_cast<int>(std::lround(q)));
    return std::fabs(lunghezza / n - passo) <= TollPassoSpn * std::max(1.0, passo) ? n : -1;
}

TGrafPoligono spnRettangolo(TTipoElemParete tipo, TBrushStyle stile, vantor::TColor colore, double x1, double x2,
                            double y1, double y2)
{
    TGrafPoligono g;
    g.TipoElemGrafPoligono = TEGP_Poligono;
    g.TipoElemParete = tipo;
    g.Pen_Color = vantor::clBlack;
    g.Brush_Style = stile;
    g.Brush_Color = colore;
    const float a = static_cast<float>(x1), b = static_cast<float>(x2), c = static_cast<float>(y1),
                d = static_cast<float>(y2);
    g.Vert = {{a, c}, {b, c}, {b, d}, {a, d}};
    return g;
}

TFerriSezionePareteNuova spnNonDecodificata(std::string perche)
{
    TFerriSezionePareteNuova f;
    f.Avviso = std::move(perche);
    return f;
}

// Where piece `pezzo` stands along the wall.
bool spnEstensionePezzo(const checkdata::TParete& p, int pezzo, double& da, double& a)
{
    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(pezzo);
    if (pezzo < 0 || k >= dop.size())
        return false;
    const uint8_t* e = dop[k].data();
    if (spnTrave(e)) {
        da = spnSingle(e, PezzoTraveAperture::Da);
        a = da + spnSingle(e, PezzoTraveAperture::Luce);
        return std::isfinite(da) && std::isfinite(a) && a > da;
    }
    int numero = 0;
    for (std::size_t j = 0; j <= k; j += 2)
        numero += spnTrave(dop[j].data()) ? 0 : 1;
    if (dop.size() <= 2) {
        da = 0, a = p.Luce;
        return p.Luce > 0;
    }
    if (numero < 1 || numero > 10)
        return false;
    const std::size_t o = 4 * static_cast<std::size_t>(numero - 1);
    da = p.Posizioni_M2.Get<float>(o);
    a = da + p.Luci_M2.Get<float>(o);
    return std::isfinite(da) && std::isfinite(a) && a > da;
}

} // namespace

TFerriSezionePareteNuova FerriSezionePareteNuova(const checkdata::TParete& p, int pezzo)
{
    if (p.Mater != checkdata::MatCA || !p.NewVer)
        return spnNonDecodificata("Parete non in cemento armato del nuovo tipo");
    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(std::max(pezzo, 0));
    if (pezzo < 0 || k >= dop.size())
        return spnNonDecodificata("Pezzo " + std::to_string(pezzo + 1) + " senza risultati di progetto");
    const uint8_t* e = dop[k].data();
    if (spnTrave(e))
        return spnNonDecodificata("Trave di collegamento: armature della trave non disegnate in pianta");
    // Only a wall of one piece keeps its storey design beside the section
    // values; the piers of a wall with openings keep another layout.
    if (dop.size() != 2 || p.NumPezzi > 1)
        return spnNonDecodificata("Maschio di parete con aperture: disposizione dei ferri verticali non registrata");
    checkdata::TDatiArm av{}, ao{};
    std::memcpy(&av, e + ElemPareteCA::ArmV, sizeof av);
    std::memcpy(&ao, e + ElemPareteCA::ArmOr, sizeof ao);
    const double L = p.Luce, s = p.Spess, cop = p.Cop;
    const int fi = av.DiametroProgetto, righe = e[PezzoPareteCA::Righe];
    if (fi == 0 || ao.DiametroProgetto == 0)
        return spnNonDecodificata("Armature di progetto della parete non registrate");
    if (!std::isfinite(L) || !std::isfinite(s) || !std::isfinite(cop) || L <= 0 || s <= 0 || cop < 0 ||
        e[PezzoPareteCA::Fi] != fi)
        return spnNonDecodificata("Dati della parete o delle armature di progetto non validi");
    TFerriSezionePareteNuova f;
    f.Fi = fi;
    f.FiOrizz = ao.DiametroProgetto;
    f.PassoOrizz = ao.Interax;
    // The end bars stand inside the horizontal bars (as the design laid them).
    const double bordo = cop + ao.DiametroProgetto / 10.0 + fi / 20.0;
    f.Faccia = bordo;
    const double pb = av.Interax, pc = av.Interax_BlocInt;
    if (!std::isfinite(pb) || !std::isfinite(pc) || 2 * bordo >= s || 2 * bordo >= L)
        return spnNonDecodificata("Dati della parete o delle armature di progetto non validi");
    std::vector<double> sx;
    if (av.DiamProg_BlocInt == 0) {
        // Uniform: from end bar to end bar.
        const int n = pb > 0 ? spnIntervalli(L - 2 * bordo, pb) : 0;
        if (n < 0)
            return spnNonDecodificata("Passo dei ferri verticali non coerente con la lunghezza della parete");
        for (int i = 0; i <= n; ++i)
            f.Posizioni.push_back(bordo + (L - 2 * bordo) * i / std::max(n, 1));
        f.BarreBordo = static_cast<int>(f.Posizioni.size());
        f.PassoBordo = pb;
    } else {
        f.Bande = true;
        double lc = 0, lm = 0;
        LunghezzeZoneParete(false, s, L, lc, lm);
        if (lm < 0)
            lc = L / 2;
        f.lc = lc;
        const double interno = std::max(lc - fi / 20.0, bordo);
        if (interno - bordo > 1e-9 && pb > 0) {
            const int n = spnIntervalli(interno - bordo, pb);
            if (n < 0)
                return spnNonDecodificata("Passo dei ferri delle zone di estremità non coerente con la loro lunghezza");
            for (int i = 0; i <= n; ++i)
                sx.push_back(bordo + (interno - bordo) * i / n);
        } else
            sx.push_back(bordo);
        const double g0 = sx.back(), g1 = L - g0;
        int m = 1;
        if (g1 > g0) {
            m = spnIntervalli(g1 - g0, pc);
            if (m < 0)
                return spnNonDecodificata("Passo dei ferri d'anima non coerente con la lunghezza della parete");
        }
        f.Posizioni = sx;
        for (int i = 1; i < m; ++i)
            f.Posizioni.push_back(g0 + (g1 - g0) * i / m);
        for (auto it = sx.rbegin(); it != sx.rend(); ++it)
            f.Posizioni.push_back(L - *it);
        f.BarreBordo = static_cast<int>(sx.size());
        f.BarreCentro = m - 1;
        f.PassoBordo = pb;
        f.PassoCentro = pc;
    }
    if (static_cast<int>(std::min<std::size_t>(f.Posizioni.size(), 255)) != righe)
        return spnNonDecodificata("Disposizione dei ferri verticali non ricostruibile dai dati di progetto (" +
                                  std::to_string(f.Posizioni.size()) + " file invece di " + std::to_string(righe) +
                                  ")");
    // The ties of the confined end zones, when the detailing rule designed them.
    if (f.Bande && e[ElemPareteCA::Effettuate + ElemPareteCA::EffDuttDett]) {
        const uint8_t fs = e[ElemPareteCA::DuttDett + BloccoDuttDettParete::FiStaffe];
        const float ps = spnSingle(e, ElemPareteCA::DuttDett + BloccoDuttDettParete::Passo);
        if (fs > 0 && std::isfinite(ps) && ps > 0) {
            f.FiStaffe = fs;
            f.PassoStaffe = ps;
        }
    }
    f.Decodificata = true;
    return f;
}

void PoligoniSezionePareteNuova(const checkdata::TParete& p, int pezzo, TGrafPoligoni& poligoni,
                                std::string& avviso)
{
    poligoni.clear();
    avviso.clear();
    const double L = p.Luce, s = p.Spess;
    if (!std::isfinite(L) || !std::isfinite(s) || L <= 0 || s <= 0)
        throw vantor::EMovra("Parete con lunghezza o spessore non validi: sezione non disegnabile");
    poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsClear, vantor::clWhite, 0, L, 0, s));
    // The openings: the spans of the lintels over or under them.
    const auto& dop = p.New_Slu.DatiVer.DOP;
    std::vector<std::pair<double, double>> fori;
    for (std::size_t k = 0; k < dop.size(); k += 2) {
        const uint8_t* e = dop[k].data();
        if (!spnTrave(e))
            continue;
        const double da = spnSingle(e, PezzoTraveAperture::Da), a = da + spnSingle(e, PezzoTraveAperture::Luce);
        if (!std::isfinite(da) || !std::isfinite(a) || !(a > da))
            continue;
        const bool gia = std::any_of(fori.begin(), fori.end(), [&](const auto& f) {
            return std::fabs(f.first - da) < 0.5 && std::fabs(f.second - a) < 0.5;
        });
        if (!gia)
            fori.emplace_back(da, a);
    }
    for (const auto& [da, a] : fori)
        poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsSolid, RGB(230, 230, 230), da, a, 0, s));
    double da = 0, a = 0;
    if (spnEstensionePezzo(p, pezzo, da, a))
        poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsSolid, RGB(255, 230, 230), da, a, 0, s));
    const auto f = FerriSezionePareteNuova(p, pezzo);
    if (!f.Decodificata) {
        avviso = f.Avviso;
        return;
    }
    // The confined end zones, hatched.
    if (f.Bande) {
        poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), 0, f.lc, 0, s));
        poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), L - f.lc, L, 0, s));
    }
    // Horizontal bars on both faces, outside the vertical ones.
    const double yo = p.Cop + f.FiOrizz / 20.0;
    for (const double y : {yo, s - yo}) {
        TGrafPoligono g;
        g.TipoElemGrafPoligono = TEGP_Linea;
        g.TipoElemParete = TTipoElemParete_Ferro_Oriz;
        g.Pen_Color = vantor::clRed;
        g.Brush_Color = vantor::clRed;
        g.diametro = static_cast<uint8_t>(f.FiOrizz);
        g.Vert = {{static_cast<float>(p.Cop), static_cast<float>(y)}, {static_cast<float>(L - p.Cop), static_cast<float>(y)}};
        poligoni.push_back(std::move(g));
    }
    const double r = f.Fi / 20.0;
    // The ties of each end band: a hoop round its bars.
    if (f.FiStaffe > 0 && f.BarreBordo > 0) {
        const double rs = f.FiStaffe / 20.0;
        const double x0 = f.Posizioni.front() - r - rs, x1 = f.Posizioni[static_cast<std::size_t>(f.BarreBordo - 1)] + r + rs;
        const double y0 = f.Faccia - r - rs, y1 = s - f.Faccia + r + rs;
        for (const auto& [u, v] : {std::pair{x0, x1}, std::pair{L - x1, L - x0}}) {
            auto g = spnRettangolo(TTipoElemParete_Ferro_Staf, bsClear, vantor::clWhite, u, v, y0, y1);
            g.Pen_Color = RGB(0, 0, 255);
            g.diametro = static_cast<uint8_t>(f.FiStaffe);
            poligoni.push_back(std::move(g));
        }
    }
    const std::size_t nb = static_cast<std::size_t>(f.BarreBordo), n = f.Posizioni.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool estremo = f.Bande && (i < nb || i >= n - nb);
        for (const double y : {f.Faccia, s - f.Faccia}) {
            TGrafPoligono g;
            g.TipoElemGrafPoligono = TEGP_Cerchio;
            g.TipoElemParete = TTipoElemParete_Ferro_Vert;
            g.Pen_Color = estremo ? RGB(128, 0, 0) : vantor::clRed;
            g.Brush_Color = g.Pen_Color;
            g.Brush_Style = bsSolid;
            g.diametro = static_cast<uint8_t>(f.Fi);
            g.legatura = estremo && f.FiStaffe > 0;
            g.Vert = {{static_cast<float>(f.Posizioni[i]), static_cast<float>(y)},
                      {static_cast<float>(r), static_cast<float>(r)}};
            poligoni.push_back(std::move(g));
        }
    }
}

} // namespace checks
