#include "checks/walls/USezionePareteNuova.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "checkdata/preparation/UGeometriaFili.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// A spacing rebuilt from a whole number of intervals matches the stored
// single within this (cm).
constexpr double TollPassoSpn = 1e-3;
// The rows of a pier span its length, end bar to end bar, within this (cm):
// the record keeps its spacing as a single.
constexpr double TollRigheMaschioSpn = 0.05;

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

std::string spnCm(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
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

// A pier of a wall with openings: the rows its section check laid (the
// record keeps their diameter, count and spacing at both ends of the
// pier, one layout for both), its horizontal bars, confined zones and
// their ties from the pier design beside each section.
TFerriSezionePareteNuova spnMaschioCassero(const checkdata::TParete& p, int pezzo, const TGeometriaBloccoCassero& g);

TFerriSezionePareteNuova spnMaschio(const checkdata::TParete& p, int pezzo, const TGeometriaBloccoCassero* blocco)
{
    if (blocco)
        return spnMaschioCassero(p, pezzo, *blocco);

    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(pezzo);
    const uint8_t* e0 = dop[k].data();
    const uint8_t* e1 = k + 1 < dop.size() ? dop[k + 1].data() : nullptr;
    namespace M = PezzoMaschioAperture;
    if (e0[M::Base + M::Marca] != M::MarcaMaschio)
        return spnNonDecodificata("Armature di progetto del maschio " + std::to_string(pezzo + 1) +
                                  " non registrate");
    double da = 0, a = 0;
    if (!spnEstensionePezzo(p, pezzo, da, a))
        return spnNonDecodificata("Posizione del maschio " + std::to_string(pezzo + 1) + " non registrata");
    const int fi = e0[PezzoPareteCA::Fi], righe = e0[PezzoPareteCA::Righe];
    const double passo = spnSingle(e0, PezzoPareteCA::Passo);
    if (fi == 0 || righe == 0)
        return spnNonDecodificata("Armature verticali del maschio " + std::to_string(pezzo + 1) + " non registrate");
    // A critical-zone pier with confined end bands and a web: its rows as
    // the record keeps them.
    TBandeVerticaliAperture bande;
    const bool conBande = BandeMaschioDaRecord(e0, true, a - da, bande);
    if (conBande && (static_cast<int>(bande.Posizioni.size()) != righe || bande.FiBordo != fi))
        return spnNonDecodificata("Bande di estremità del maschio " + std::to_string(pezzo + 1) +
                                  " diverse dalle sue sezioni: disposizione non ricostruibile");
    if (e1 && (e1[PezzoPareteCA::Fi] != fi || e1[PezzoPareteCA::Righe] != righe))
        return spnNonDecodificata("Ferri verticali diversi alle due sezioni del maschio " +
                                  std::to_string(pezzo + 1) + ": disposizione non ricostruibile");
    const double Lp = a - da, s = p.Spess, cop = p.Cop;
    const int fiO = e0[M::Base + M::FiOrizz];
    // The end rows inside the horizontal bars that close round them, as
    // the section check laid them.
    const double c = AffondamentoVerticaliPareteCA(cop, fiO, fi);
    if (!std::isfinite(s) || !std::isfinite(cop) || s <= 0 || cop < 0 || !std::isfinite(passo) || righe < 2 ||
        2 * (cop + fiO / 10.0 + fi / 20.0) >= s || 2 * c >= Lp)
        return spnNonDecodificata("Dati del maschio " + std::to_string(pezzo + 1) +
                                  " o delle sue armature non validi");
    // The section check spreads its rows evenly from end bar to end bar:
    // its spacing must give the pier's length back (a record of another
    // layout, such as a block-formwork wall's cores, is not drawn).
    if (!conBande && std::fabs(2 * c + (righe - 1) * passo - Lp) > TollRigheMaschioSpn)
        return spnNonDecodificata("Disposizione dei ferri verticali del maschio " + std::to_string(pezzo + 1) +
                                  " non ricostruibile dai dati di progetto (" + std::to_string(righe) +
                                  " file a passo " + spnCm(passo) + " su " + spnCm(Lp) + " cm)");
    TFerriSezionePareteNuova f;
    f.Maschio = true;
    f.Inizio = da, f.Fine = a;
    f.Fi = fi;
    f.PassoBordo = (Lp - 2 * c) / (righe - 1);
    if (conBande) {
        f.Posizioni = bande.Posizioni;
        f.Diametri.assign(bande.Diametri.begin(), bande.Diametri.end());
        f.FiCentro = bande.FiCentro;
        f.PassoBordo = bande.PassoBordo;
        f.PassoCentro = bande.PassoCentro;
    } else
        for (int j = 0; j < righe; ++j)
            f.Posizioni.push_back(c + (Lp - 2 * c) * j / (righe - 1));
    f.FiOrizz = fiO;
    const float po = spnSingle(e0, M::Base + M::PassoOrizz);
    f.PassoOrizz = std::isfinite(po) && po > 0 ? po : 0.0;
    f.Faccia = cop + fiO / 10.0 + fi / 20.0;
    // The confined zones at both ends (0 out of the critical zone).
    const float lc = spnSingle(e0, M::Base + M::LungConfinata);
    if (std::isfinite(lc) && lc > 0 && 2 * lc <= Lp + 1e-3) {
        f.Bande = true;
        f.lc = lc;
        int n = 0;
        for (const double x : f.Posizioni)
            n += x <= lc + 1e-6 ? 1 : 0;
        f.BarreBordo = conBande ? bande.RigheBordo : std::max(n, 1);
        f.BarreCentro = std::max(0, righe - 2 * f.BarreBordo);
        // Their ties: those the ductility rule designed, else those of the
        // layout rules at the edge bars' spacing.
        const uint8_t fd = e0[M::Base + M::FiStaffeDutt];
        const float pd = spnSingle(e0, M::Base + M::PassoDutt);
        const uint8_t fl = e0[M::Base + M::FiLegature];
        const float pl = spnSingle(e0, M::Base + M::PassoConfinato);
        if (e0[M::Base + M::DuttilitaEseguita] && fd > 0 && std::isfinite(pd) && pd > 0) {
            f.FiStaffe = fd;
            f.PassoStaffe = pd;
        } else if (fl > 0 && std::isfinite(pl) && pl > 0) {
            f.FiStaffe = fl;
            f.PassoStaffe = pl;
        }
    } else
        f.BarreBordo = righe;
    const uint8_t fIncl = e0[M::Base + M::FiIncl], nIncl = e0[M::Base + M::BarreFascio];
    if (fIncl > 0 && nIncl > 0)
        f.Nota = "Armatura inclinata a taglio (" + std::to_string(nIncl) + " Ø" + std::to_string(fIncl) +
                 " per fascio) nel piano della parete, non disegnata in pianta";
    f.Decodificata = true;
    return f;
}

// A pier of a block-formwork wall (or such a wall of one piece, checked as
// one pier): its rows where its check put them, the centres of the cores
// of the block pattern laid over the whole wall (UPareteCassero.h), the
// block's bars a row; its course bars inside the cores.
TFerriSezionePareteNuova spnMaschioCassero(const checkdata::TParete& p, int pezzo, const TGeometriaBloccoCassero& g)
{
    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(pezzo);
    const uint8_t* e0 = dop[k].data();
    const uint8_t* e1 = k + 1 < dop.size() ? dop[k + 1].data() : nullptr;
    namespace M = PezzoMaschioAperture;
    const std::string nome = "maschio " + std::to_string(pezzo + 1);
    if (e0[M::Base + M::Marca] != M::MarcaMaschio)
        return spnNonDecodificata("Armature di progetto del " + nome + " non registrate");
    double da = 0, a = 0;
    if (!spnEstensionePezzo(p, pezzo, da, a))
        return spnNonDecodificata("Posizione del " + nome + " non registrata");
    const int fi = e0[PezzoPareteCA::Fi], righe = e0[PezzoPareteCA::Righe], fiO = e0[M::Base + M::FiOrizz];
    if (fi == 0 || righe == 0)
        return spnNonDecodificata("Armature verticali del " + nome + " non registrate");
    if (e1 && (e1[PezzoPareteCA::Fi] != fi || e1[PezzoPareteCA::Righe] != righe))
        return spnNonDecodificata("Ferri verticali diversi alle due sezioni del " + nome +
                                  ": disposizione non ricostruibile");
    const double L = p.Luce, s = p.Spess;
    if (!std::isfinite(L) || !(L > 0) || !std::isfinite(s) || !(s > 0) || g.Spessore > s + 1e-3)
        return spnNonDecodificata("Dati del " + nome + " o dei blocchi cassero non validi");
    const auto pos = PosizioniBarreCassero(g, L, da, a, static_cast<uint8_t>(fi), static_cast<uint8_t>(fiO));
    if (static_cast<int>(pos.size()) != righe)
        return spnNonDecodificata("Barre verticali del " + nome + " (" + std::to_string(righe) +
                                  " file) diverse dai nuclei dei blocchi cassero (" + std::to_string(pos.size()) +
                                  "): disposizione non ricostruibile");
    TFerriSezionePareteNuova f;
    f.Maschio = true;
    f.Inizio = da, f.Fine = a;
    f.Fi = fi;
    f.BarreBordo = righe;
    for (const double x : pos)
        f.Posizioni.push_back(x - da);
    if (righe > 1)
        f.PassoBordo = (pos.back() - pos.front()) / (righe - 1);
    f.YVerticali = PosizioniTrasversaliCassero(g, static_cast<uint8_t>(fi), static_cast<uint8_t>(fiO));
    f.FiOrizz = fiO;
    const float po = spnSingle(e0, M::Base + M::PassoOrizz);
    f.PassoOrizz = std::isfinite(po) && po > 0 ? po : 0.0;
    const double n0 = g.XNucleo, n1 = g.XNucleo + g.LarghezzaNucleo;
    f.YNuclei[0] = n0, f.YNuclei[1] = n1;
    // The course bars beside the vertical ones, as the wall's sheet lays them.
    if (fiO > 0)
        f.YOrizzontali = g.Barre == 2 ? std::vector<double>{n0 + 1.5 + fiO / 20.0, n1 - 1.5 - fiO / 20.0}
                                      : std::vector<double>{(n0 + n1) / 2 - fi / 20.0 - fiO / 20.0};
    for (const auto& [u, v] : NucleiSezioneCassero(g, L, da, a))
        f.Nuclei.emplace_back(u - da, v - da);
    f.Nota = "Maschio " + std::to_string(pezzo + 1) + ": " + std::to_string(righe) + " file di " +
             std::to_string(f.YVerticali.size()) + " Ø" + std::to_string(fi) + " nei nuclei dei blocchi cassero";
    f.Decodificata = true;
    return f;
}

// A lintel of a wall with openings: one set of longitudinal bars along it
// (the larger end moment's), the denser stirrups of its two ends.
TFerriSezionePareteNuova spnTraveApertura(const checkdata::TParete& p, int pezzo,
                                          const TGeometriaBloccoCassero* blocco)
{
    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(pezzo);
    namespace T = PezzoTraveAperture;
    std::vector<const uint8_t*> estremi{dop[k].data()};
    if (k + 1 < dop.size() && spnTrave(dop[k + 1].data()))
        estremi.push_back(dop[k + 1].data());
    const uint8_t* e0 = estremi.front();
    const std::string nome = "Trave di collegamento (pezzo " + std::to_string(pezzo + 1) + ")";
    const int fl = e0[T::FiLong], registrate = e0[T::NumLong];
    if (fl == 0 || registrate == 0)
        return spnNonDecodificata(nome + ": armature longitudinali non registrate");
    // In plan the bars of one face (a block lintel: of one course) show.
    const auto ferri = FerriLongitudinaliTrave(e0, blocco);
    const bool cassero = BloccoTrave(e0, blocco).Presente();
    if (!ferri.Coerente)
        return spnNonDecodificata(nome + ": barre longitudinali (" + std::to_string(registrate) +
                                  ") diverse dai corsi dei blocchi cassero");
    const int nl = ferri.PerRiga;
    const double da = spnSingle(e0, T::Da), luce = spnSingle(e0, T::Luce);
    const uint8_t* st = nullptr;
    for (const uint8_t* e : estremi) {
        if (e[T::FiLong] != fl || e[T::NumLong] != registrate || std::fabs(spnSingle(e, T::Da) - da) > 1e-3 ||
            std::fabs(spnSingle(e, T::Luce) - luce) > 1e-3)
            return spnNonDecodificata(nome + ": armature longitudinali diverse ai due estremi");
        const float ps = spnSingle(e, T::PassoStaffe);
        if (e[T::FiStaffe] == 0 || !std::isfinite(ps) || ps <= 0)
            continue;
        auto densita = [&](const uint8_t* x) { return x[T::FiStaffe] * x[T::FiStaffe] / spnSingle(x, T::PassoStaffe); };
        if (!st || densita(e) > densita(st))
            st = e;
    }
    const double s = p.Spess, cop = p.Cop;
    const int fs = st ? st[T::FiStaffe] : 0;
    const double passo = st ? spnSingle(st, T::PassoStaffe) : 0.0;
    const double y0 = cop + fs / 10.0 + fl / 20.0;
    if (!std::isfinite(da) || !std::isfinite(luce) || luce <= 0 || !std::isfinite(s) || !std::isfinite(cop) ||
        cop < 0 || 2 * y0 > s || passo > 1e4)
        return spnNonDecodificata(nome + ": dati della trave o delle armature non validi");
    TFerriSezionePareteNuova f;
    f.Trave = true;
    f.Inizio = da, f.Fine = da + luce;
    f.FiLong = fl, f.NumLong = nl;
    f.FiStaffe = fs, f.PassoStaffe = passo;
    const TBloccoTraveAperture bl = BloccoTrave(e0, blocco);
    if (cassero) {
        // A block lintel has no stirrups: its links are the cores' vertical
        // bars over the opening, seen end-on in plan at the cores of the
        // wall's block pattern (the model's block places them), its course
        // bars inside the cores beside them.
        const std::string nuclei = std::to_string(bl.Barre) + " Ø" + std::to_string(fs) + "/" + spnCm(passo) + " cm";
        if (blocco && fs > 0) {
            const double n0 = blocco->XNucleo, n1 = blocco->XNucleo + blocco->LarghezzaNucleo;
            f.XStaffe = PosizioniBarreCassero(*blocco, p.Luce, da, da + luce, static_cast<uint8_t>(fs),
                                              static_cast<uint8_t>(fl));
            f.YVerticali = PosizioniTrasversaliCassero(*blocco, static_cast<uint8_t>(fs), static_cast<uint8_t>(fl));
            f.YLong = nl == 2 ? std::vector<double>{n0 + 1.5 + fl / 20.0, n1 - 1.5 - fl / 20.0}
                              : std::vector<double>{(n0 + n1) / 2 - fs / 20.0 - fl / 20.0};
            f.YNuclei[0] = n0, f.YNuclei[1] = n1;
            for (const auto& [u, v] : NucleiSezioneCassero(*blocco, p.Luce, da, da + luce))
                f.Nuclei.emplace_back(u - da, v - da);
            f.Nota = nome + ": " + std::to_string(registrate) + " Ø" + std::to_string(fl) + " in " +
                     std::to_string(ferri.Righe) + (ferri.Righe == 1 ? " corso" : " corsi") +
                     " dei blocchi cassero, verticali nei nuclei " + nuclei;
        } else {
            for (int i = 0; i < nl; ++i)
                f.YLong.push_back(nl == 1 ? s / 2 : y0 + (s - 2 * y0) * i / (nl - 1));
            f.Nota = nome + ": " + std::to_string(registrate) + " Ø" + std::to_string(fl) + " in " +
                     std::to_string(ferri.Righe) + (ferri.Righe == 1 ? " corso" : " corsi") +
                     " dei blocchi cassero" +
                     (fs > 0 ? "; verticali nei nuclei " + nuclei + " non disegnati (blocco del modello non disponibile)"
                             : "");
        }
    } else
        for (int i = 0; i < nl; ++i)
            f.YLong.push_back(nl == 1 ? s / 2 : y0 + (s - 2 * y0) * i / (nl - 1));
    // The stirrups at their spacing, centred on the opening.
    if (st && !cassero) {
        const int intervalli = static_cast<int>(std::floor(luce / passo + 1e-9));
        const double primo = da + (luce - intervalli * passo) / 2;
        for (int j = 0; j <= intervalli; ++j)
            f.XStaffe.push_back(primo + j * passo);
    } else if (!cassero)
        f.Nota = nome + ": staffe non registrate, non disegnate";
    for (const uint8_t* e : estremi)
        if (e[T::Accoppiamento] && e[T::FiDiag] > 0 && e[T::BarreDiag] > 0) {
            f.Nota = (f.Nota.empty() ? "" : f.Nota + "; ") + "Trave di accoppiamento: armatura diagonale (" + std::to_string(e[T::BarreDiag]) + " Ø" +
                     std::to_string(e[T::FiDiag]) + " per diagonale) nel piano della parete, non disegnata in pianta";
            break;
        }
    f.Decodificata = true;
    return f;
}

} // namespace

TFerriSezionePareteNuova FerriSezionePareteNuova(const checkdata::TParete& p, int pezzo,
                                                 const TGeometriaBloccoCassero* blocco)
{
    if (p.Mater != checkdata::MatCA || !p.NewVer)
        return spnNonDecodificata("Parete non in cemento armato del nuovo tipo");
    const auto& dop = p.New_Slu.DatiVer.DOP;
    const std::size_t k = 2 * static_cast<std::size_t>(std::max(pezzo, 0));
    if (pezzo < 0 || k >= dop.size())
        return spnNonDecodificata("Pezzo " + std::to_string(pezzo + 1) + " senza risultati di progetto");
    const uint8_t* e = dop[k].data();
    if (spnTrave(e))
        return spnTraveApertura(p, pezzo, blocco);
    // Only a wall of one piece keeps its storey design beside the section
    // values; the piers of a wall with openings keep their own.
    if (dop.size() != 2 || p.NumPezzi > 1)
        return spnMaschio(p, pezzo, blocco);
    checkdata::TDatiArm av{}, ao{};
    std::memcpy(&av, e + ElemPareteCA::ArmV, sizeof av);
    std::memcpy(&ao, e + ElemPareteCA::ArmOr, sizeof ao);
    const double L = p.Luce, s = p.Spess, cop = p.Cop;
    const int fi = av.DiametroProgetto, righe = e[PezzoPareteCA::Righe];
    // A block-formwork wall of one piece is checked as one pier: its record
    // keeps the pier's bars, which stand in the blocks' cores (their places
    // are the block's, not a grid of the record); saying its design was not
    // recorded would send the user to check a wall that was checked.
    if (fi == 0 && ao.DiametroProgetto == 0 &&
        e[PezzoMaschioAperture::Base + PezzoMaschioAperture::Marca] == PezzoMaschioAperture::MarcaMaschio)
        return blocco ? spnMaschioCassero(p, pezzo, *blocco) : spnNonDecodificata(TestoSezioneParetePerBlocchi);
    if (fi == 0 || ao.DiametroProgetto == 0)
        return spnNonDecodificata("Armature di progetto della parete non registrate");
    if (!std::isfinite(L) || !std::isfinite(s) || !std::isfinite(cop) || L <= 0 || s <= 0 || cop < 0 ||
        e[PezzoPareteCA::Fi] != fi)
        return spnNonDecodificata("Dati della parete o delle armature di progetto non validi");
    TFerriSezionePareteNuova f;
    f.Inizio = 0, f.Fine = L;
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
        // The end bands as long as the design made them (the norm's
        // confined ends).
        const double lc = LunghezzaConfinataElementoParete(e, s, L);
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
                                std::string& avviso, const TGeometriaBloccoCassero* blocco)
{
    poligoni.clear();
    avviso.clear();
    const double L = p.Luce, s = p.Spess;
    if (!std::isfinite(L) || !std::isfinite(s) || L <= 0 || s <= 0)
        throw vantor::EMovra("Parete con lunghezza o spessore non validi: sezione non disegnabile");
    // The columns at the ends: the wall is measured from their faces.
    const auto estremi = checkdata::LeggiEstremiParete(p, false);
    auto colonna = [](uint8_t natura, float larghezza) {
        return (natura == checkdata::NP_PilCa || natura == checkdata::NP_PilM) && std::isfinite(larghezza) &&
                       larghezza > 0
                   ? larghezza / 2.0
                   : 0.0;
    };
    const double cIn = colonna(estremi.NatIn, p.ConIn), cFi = colonna(estremi.NatFi, p.ConFi);
    poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsClear, vantor::clWhite, -cIn, L + cFi, 0, s));
    const vantor::TColor grigio = RGB(128, 128, 128);
    if (cIn > 0)
        poligoni.push_back(spnRettangolo(TTipoElemParete_Pilastro, bsBDiagonal, grigio, -cIn, 0, 0, s));
    if (cFi > 0)
        poligoni.push_back(spnRettangolo(TTipoElemParete_Pilastro, bsBDiagonal, grigio, L, L + cFi, 0, s));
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
    const auto f = FerriSezionePareteNuova(p, pezzo, blocco);
    if (!f.Decodificata) {
        avviso = f.Avviso;
        return;
    }
    avviso = f.Nota;
    auto linea = [&](TTipoElemParete tipo, vantor::TColor colore, int fi, double x1, double y1, double x2,
                     double y2) {
        TGrafPoligono g;
        g.TipoElemGrafPoligono = TEGP_Linea;
        g.TipoElemParete = tipo;
        g.Pen_Color = colore;
        g.Brush_Color = colore;
        g.Brush_Style = bsClear;
        g.diametro = static_cast<uint8_t>(fi);
        g.Vert = {{static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}};
        poligoni.push_back(std::move(g));
    };
    if (f.Trave) {
        // A lintel: its bars along the opening, its stirrups across it (a
        // block lintel: the cores' vertical bars end-on, in its cores).
        for (const auto& [u, v] : f.Nuclei)
            poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), f.Inizio + u,
                                             f.Inizio + v, f.YNuclei[0], f.YNuclei[1]));
        for (const double y : f.YLong)
            linea(TTipoElemParete_Ferro_Oriz, vantor::clRed, f.FiLong, f.Inizio, y, f.Fine, y);
        const double ys = p.Cop + f.FiStaffe / 20.0;
        for (const double x : f.XStaffe) {
            if (f.YVerticali.empty()) {
                linea(TTipoElemParete_Ferro_Staf, RGB(0, 0, 255), f.FiStaffe, x, ys, x, s - ys);
                continue;
            }
            for (const double y : f.YVerticali) {
                TGrafPoligono g;
                g.TipoElemGrafPoligono = TEGP_Cerchio;
                g.TipoElemParete = TTipoElemParete_Ferro_Vert;
                g.Pen_Color = g.Brush_Color = vantor::clRed;
                g.Brush_Style = bsSolid;
                g.diametro = static_cast<uint8_t>(f.FiStaffe);
                const float r = static_cast<float>(f.FiStaffe / 20.0);
                g.Vert = {{static_cast<float>(x), static_cast<float>(y)}, {r, r}};
                poligoni.push_back(std::move(g));
            }
        }
        return;
    }
    const double x0 = f.Inizio;
    // A block wall's cores, the concrete of its section.
    for (const auto& [u, v] : f.Nuclei)
        poligoni.push_back(spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), x0 + u, x0 + v,
                                         f.YNuclei[0], f.YNuclei[1]));
    // The confined end zones, hatched.
    if (f.Bande) {
        poligoni.push_back(
            spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), x0, x0 + f.lc, 0, s));
        poligoni.push_back(
            spnRettangolo(TTipoElemParete_Bordo, bsFDiagonal, RGB(160, 160, 160), f.Fine - f.lc, f.Fine, 0, s));
    }
    // Horizontal bars on both faces, outside the vertical ones.
    if (f.FiOrizz > 0) {
        const double yo = p.Cop + f.FiOrizz / 20.0;
        const std::vector<double> yy = f.YOrizzontali.empty() ? std::vector<double>{yo, s - yo} : f.YOrizzontali;
        for (const double y : yy)
            linea(TTipoElemParete_Ferro_Oriz, vantor::clRed, f.FiOrizz, x0 + p.Cop, y, f.Fine - p.Cop, y);
    }
    const double r = f.Fi / 20.0;
    // The ties of each end band: a hoop round its bars.
    if (f.Bande && f.FiStaffe > 0 && f.BarreBordo > 0) {
        const double rs = f.FiStaffe / 20.0;
        const double u0 = f.Posizioni.front() - r - rs,
                     u1 = f.Posizioni[static_cast<std::size_t>(f.BarreBordo - 1)] + r + rs;
        const double y0 = f.Faccia - r - rs, y1 = s - f.Faccia + r + rs;
        const double Lp = f.Fine - f.Inizio;
        for (const auto& [u, v] : {std::pair{u0, u1}, std::pair{Lp - u1, Lp - u0}}) {
            auto g = spnRettangolo(TTipoElemParete_Ferro_Staf, bsClear, vantor::clWhite, x0 + u, x0 + v, y0, y1);
            g.Pen_Color = RGB(0, 0, 255);
            g.diametro = static_cast<uint8_t>(f.FiStaffe);
            poligoni.push_back(std::move(g));
        }
    }
    const std::size_t nb = static_cast<std::size_t>(f.BarreBordo), n = f.Posizioni.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool estremo = f.Bande && (i < nb || i >= n - nb);
        const std::vector<double> yy =
            f.YVerticali.empty() ? std::vector<double>{f.Faccia, s - f.Faccia} : f.YVerticali;
        for (const double y : yy) {
            TGrafPoligono g;
            g.TipoElemGrafPoligono = TEGP_Cerchio;
            g.TipoElemParete = TTipoElemParete_Ferro_Vert;
            g.Pen_Color = estremo ? RGB(128, 0, 0) : vantor::clRed;
            g.Brush_Color = g.Pen_Color;
            g.Brush_Style = bsSolid;
            const int fiR = i < f.Diametri.size() && f.Diametri[i] > 0 ? f.Diametri[i] : f.Fi;
            // A thinner web bar against the same horizontal bars.
            const double ri = fiR / 20.0, dy = f.YVerticali.empty() ? (ri - r) * (y < s / 2 ? 1 : -1) : 0.0;
            g.diametro = static_cast<uint8_t>(fiR);
            g.legatura = estremo && f.FiStaffe > 0;
            g.Vert = {{static_cast<float>(x0 + f.Posizioni[i]), static_cast<float>(y + dy)},
                      {static_cast<float>(ri), static_cast<float>(ri)}};
            poligoni.push_back(std::move(g));
        }
    }
}

} // namespace checks
