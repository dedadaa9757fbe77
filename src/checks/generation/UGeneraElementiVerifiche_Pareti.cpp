// Walls: the check walls of the wall checks, written to ".Pareti" with each
// model wall marked by its check-wall number.
//
// A run of walls grows only for concrete walls of a frame line or of the
// older procedure; the model keeps no frame number on its walls, so every
// model wall is a check wall of its own, with the pile of walls standing on
// its two lines above and below it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// A concrete wall is dissipative when the building is designed for
// dissipative behaviour in a seismic zone (a dissipative ductility class)
// and the seismic action along the wall is reduced for it: the structure
// type of that direction declares dissipative walls, or its behaviour
// factor exceeds 1.5, the bound of non-dissipative structures (NTC 2018
// §7.3.1, EN 1998-1 6.1.2). The wall check then applies the dissipative
// rules; a wall left non-dissipative is checked with q = 1 rules.
bool PareteDissipativaGenerata(const nubrel::TInputMovra& m, const nubrel::TMur& w)
{
    if (w.TipoMateriale != checkdata::MatCA)
        return false;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    if (d.Sito.ZonaSismica == 0 || d.Codici.ComportamentoDissipativo == 0)
        return false;
    const char classe = m.DatiGenModello.getCodiceDuttilita();
    if (classe != 'A' && classe != 'B' && classe != 'H' && classe != 'M')
        return false;
    const bool lungoX = std::fabs(w.X2 - w.X1) >= std::fabs(w.Y2 - w.Y1);
    const auto& tipo = lungoX ? d.Regole.TipoStrutturaX : d.Regole.TipoStrutturaY;
    const double q = lungoX ? d.Sito.qX : d.Sito.qY;
    return tipo.PareteDissipativa != 0 || q > 1.5;
}

struct TMuroRun {
    int Num = 0;
    bool Inverso = false; // walked from its end line to its start line
};

// Plan direction of a wall walked from line `da` (degrees).
double gpDirezione(const nubrel::TMur& w, int da)
{
    const bool dritto = w.Filo1 == da;
    const double dx = dritto ? w.X2 - w.X1 : w.X1 - w.X2, dy = dritto ? w.Y2 - w.Y1 : w.Y1 - w.Y2;
    return std::atan2(dy, dx);
}

struct TGeneraPareti {
    genver::TContesto& c;
    int numero = 0;
    checkdata::TParete par;

    explicit TGeneraPareti(genver::TContesto& ctx) : c(ctx) {}

    // Height of the columns on the wall's two lines at its storey.
    float AltezzaPilastri(int piano, const nubrel::TMur& w) const
    {
        float h = 0;
        for (int f : {w.Filo1, w.Filo2})
            for (const auto& pn : c.AsteNodo(piano, f)) {
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (genver::eColonna(a) && std::max<int>(a.Piano1, a.Piano2) == piano)
                    h = std::max(h, std::fabs(c.PuntoAsse(a, false).Z - c.PuntoAsse(a, true).Z));
            }
        return h > 0 ? h : w.Altezza;
    }

    // One storey of the pile of walls on the seed's two lines: its height,
    // and whether it keeps the pile regular (the same end supports as the
    // seed's, taken in the seed's direction, and columns of equal height on
    // the two lines).
    bool PilaParetePiano(int p, const nubrel::TMur& seme, double phi, float conIn, float conFi, uint8_t natIn,
                         uint8_t natFi)
    {
        const int j = c.Modello.Muri.getNumMuroFF(seme.Filo1, seme.Filo2, p);
        if (j <= 0)
            return false;
        const auto w = c.Modello.Muri.getMuro(j, p);
        const float h = std::round(AltezzaPilastri(p, w));
        if (p >= 0 && 2 * static_cast<std::size_t>(p) + 2 <= par.VetHpia.Dimensione)
            par.VetHpia.Set<int16_t>(2 * static_cast<std::size_t>(p), static_cast<int16_t>(h));
        uint8_t ni = 0, nf = 0;
        const float ci = c.LarghezzaPilastroSuDirezione(p, seme.Filo1, phi, ni);
        const float cf = c.LarghezzaPilastroSuDirezione(p, seme.Filo2, phi, nf);
        float h1 = 0, h2 = 0;
        for (int k = 0; k < 2; ++k) {
            float& hh = k == 0 ? h1 : h2;
            const int f = k == 0 ? seme.Filo1 : seme.Filo2;
            for (const auto& pn : c.AsteNodo(p, f)) {
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (genver::eColonna(a) && std::max<int>(a.Piano1, a.Piano2) == p)
                    hh = std::fabs(c.PuntoAsse(a, false).Z - c.PuntoAsse(a, true).Z);
            }
        }
        return ci == conIn && cf == conFi && ni == natIn && nf == natFi && std::fabs(h1 - h2) < 0.5f;
    }

    // Sections of the beam on a wall's two lines at its storey (every piece
    // of a beam the editor split lies over the wall), sorted; empty without
    // one.
    std::vector<int> SezioneTraveSopra(int p, const nubrel::TMur& w) const
    {
        const int t = c.Modello.Travi.getNumTraveFF(w.Filo1, w.Filo2, p);
        if (t <= 0)
            return {};
        std::vector<int> sezioni = c.Modello.SezioniDellaTrave(p, t);
        std::sort(sezioni.begin(), sezioni.end());
        return sezioni;
    }

    // The wall that continues the run at line `nodo` beyond wall `corr`
    // (0 when the run stops there).
    int ProseguiPareteNelNodo(int s, int corr, int nodo, double lunghezzaRun) const
    {
        const auto& muri = c.Modello.Muri;
        for (const auto& pn : c.AsteNodo(s, nodo)) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            if (genver::eColonna(a))
                return 0;
            // Walls carry no frame number here: a beam at the node without a
            // wall beneath it ends the run. A piece of a beam the editor
            // split lies over the wall on its line's two lines.
            if (genver::eTrave(a)) {
                int f1 = a.Filo1, f2 = a.Filo2;
                if (const int t = c.Modello.TraveDellAsta(pn.Piano, pn.Num); t > 0) {
                    const auto r = c.Modello.Travi.getTrave(t, pn.Piano);
                    f1 = r.Filo1;
                    f2 = r.Filo2;
                }
                if (muri.getNumMuroFF(f1, f2, s) == 0)
                    return 0;
            }
        }
        std::vector<int> cand;
        for (int k = 1; k <= muri.numElementi(s); ++k) {
            const auto& m = muri.Elem(s, k);
            if (m.Filo1 == nodo || m.Filo2 == nodo)
                cand.push_back(k);
        }
        if (cand.size() != 2 || (cand[0] != corr && cand[1] != corr))
            return 0;
        const int altro = cand[0] == corr ? cand[1] : cand[0];
        const auto wc = muri.getMuro(corr, s), wa = muri.getMuro(altro, s);
        if (wa.Spessore != wc.Spessore || wa.TipoMateriale != wc.TipoMateriale || wa.IndiceVerifica != 0 ||
            wa.Escludi != 0)
            return 0;
        const uint8_t maxRapp = checkdata::PreferenzeVerifiche().Slu.PareteCA.MaxRappMaxMin;
        const double lAltro = std::hypot(std::hypot(wa.X2 - wa.X1, wa.Y2 - wa.Y1), wa.Z2 - wa.Z1);
        if (maxRapp > 0 && wa.Spessore > 0 && (lunghezzaRun + lAltro) / wa.Spessore > maxRapp)
            return 0;
        // Aligned: leaving the node, the two walls point opposite ways.
        double d = gpDirezione(wa, nodo) - gpDirezione(wc, nodo);
        d = std::fabs(std::remainder(d, 2 * genver::PiGreco));
        if (std::fabs(d - genver::PiGreco) > 5 * genver::PiGreco / 180)
            return 0;
        if (SezioneTraveSopra(s, wa) != SezioneTraveSopra(s, wc))
            return 0;
        if (c.Valutazione && muri.presenzaFerri(altro, s))
            return 0;
        return altro;
    }

    // Grows the run through both of its ends, at most ten walls.
    void EstendiParete(int s, std::vector<TMuroRun>& run) const
    {
        const auto& muri = c.Modello.Muri;
        auto lunghezza = [&] {
            double l = 0;
            for (const auto& r : run) {
                const auto w = muri.getMuro(r.Num, s);
                l += std::hypot(std::hypot(w.X2 - w.X1, w.Y2 - w.Y1), w.Z2 - w.Z1);
            }
            return l;
        };
        auto presente = [&](int n) {
            return std::any_of(run.begin(), run.end(), [n](const TMuroRun& r) { return r.Num == n; });
        };
        for (int lato = 0; lato < 2; ++lato)
            while (run.size() < 10) {
                const auto& estremo = lato == 0 ? run.back() : run.front();
                const auto w = muri.getMuro(estremo.Num, s);
                // The line where the run ends on this side.
                const int nodo = lato == 0 ? (estremo.Inverso ? w.Filo1 : w.Filo2) : (estremo.Inverso ? w.Filo2 : w.Filo1);
                const int altro = ProseguiPareteNelNodo(s, estremo.Num, nodo, lunghezza());
                if (altro == 0 || presente(altro))
                    break;
                const auto wa = muri.getMuro(altro, s);
                if (lato == 0)
                    run.push_back({altro, wa.Filo1 != nodo});
                else
                    run.insert(run.begin(), {altro, wa.Filo2 != nodo});
            }
    }

    // A beam on the two lines at a storey: 0 none, 1 a foundation beam
    // (section code "F"), 2 another beam. A beam the editor split lies
    // under the whole wall: a foundation only when every piece is one, a
    // wall partly on an elevated piece being interrupted there.
    int TraveSottoParete(int p, const nubrel::TMur& w) const
    {
        const int t = c.Modello.Travi.getNumTraveFF(w.Filo1, w.Filo2, p);
        if (t <= 0)
            return 0;
        const auto& tip = c.Modello.EditorTipologie;
        const auto fondazione = [&tip](int sez) {
            return sez >= 1 && sez <= tip.numTipologie() &&
                   FormaTipologia(tip.Tipologia(sez).Forma) == TFormaTipologia::Fondazione;
        };
        const std::vector<int> sezioni = c.Modello.SezioniDellaTrave(p, t);
        return !sezioni.empty() && std::all_of(sezioni.begin(), sezioni.end(), fondazione) ? 1 : 2;
    }

    // The vertical pile of the walls on the seed's two lines: its storeys,
    // heights, foundation and regularity (true when regular and unbroken).
    bool DatiVerticaliParete(int s, const nubrel::TMur& w, double phi)
    {
        auto& muri = c.Modello.Muri;
        par.VetHpia = {};
        par.H = std::round(AltezzaPilastri(s, w));
        bool regolare = PilaParetePiano(s, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi);
        bool interrotta = false;
        par.PiaEstrInf = par.PiaEstrSup = static_cast<uint8_t>(s);
        int ultimo = muri.getNumMuroFF(w.Filo1, w.Filo2, s) > 0 ? s : -1;
        for (int p = s + 1; p <= c.NumPiani && p <= nubrel::MaxPiani; ++p) {
            if (muri.getNumMuroFF(w.Filo1, w.Filo2, p) <= 0)
                break;
            regolare = PilaParetePiano(p, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi) && regolare;
            interrotta = interrotta || TraveSottoParete(p, w) == 2;
            par.PiaEstrSup = static_cast<uint8_t>(p);
            ultimo = p;
        }
        int fondazione = -1;
        for (int p = s - 1; p >= 0; --p) {
            const int t = TraveSottoParete(p, w);
            if (t == 1) {
                fondazione = p;
                break;
            }
            if (t == 2)
                interrotta = true;
            if (p == 0 || muri.getNumMuroFF(w.Filo1, w.Filo2, p) <= 0)
                break;
            regolare = PilaParetePiano(p, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi) && regolare;
            par.PiaEstrInf = static_cast<uint8_t>(p);
            ultimo = p;
        }
        par.HTot = fondazione < 0 ? par.H : 0.0f;
        par.PianoTerra = static_cast<uint8_t>(std::max(fondazione, 0));
        par.ElemBase = fondazione >= 0 && fondazione == s - 1;
        const int jb = ultimo >= 0 ? muri.getNumMuroFF(w.Filo1, w.Filo2, ultimo) : 0;
        par.NumParBase = static_cast<int16_t>(jb > 0 ? muri.getMuro(jb, ultimo).IndiceVerifica : 0);
        return regolare && !interrotta;
    }

    void CreaParete(int s, int j)
    {
        const auto w = c.Modello.Muri.getMuro(j, s);
        const auto& dg = c.Modello.DatiGenModello.StrutturaDatiGenerali;
        par.Clear();
        par.AzzeraRisultatiVerifiche();
        ++numero;

        par.Piano = static_cast<uint8_t>(s);
        par.Telaio = 0;
        par.Travata = 0;
        par.Spess = w.Spessore;
        par.Cop = dg.Materiali.Copriferri[5];
        par.EsitoVerifica = checkdata::EV_None;
        par.Mater = w.TipoMateriale;
        par.NewVer = w.TipoMateriale == checkdata::MatCA && !c.Valutazione;
        par.Sismica = par.NewVer && PareteDissipativaGenerata(c.Modello, w);
        if (w.TipoMateriale == checkdata::MatMuratura) {
            if (dg.Codici.TipoAnalisi == 2)
                par.TipoMuratura = checkdata::TMuratura_NL;
            else if (dg.Codici.TipoAnalisi == 3)
                par.TipoMuratura = checkdata::TMuratura_CS;
            else
                // The model's plate typology of a masonry wall is 2, or 5 when
                // it is reinforced (it is 1 only for concrete walls).
                par.TipoMuratura = c.Modello.Muri.getTipologiaPiastra(j, s) == 5 ? checkdata::TMuratura_Arm
                                                                                : checkdata::TMuratura_Norm;
            if (par.TipoMuratura == checkdata::TMuratura_Norm)
                par.Normativa = dg.Codici.Normativa;
        }

        // The run: the seed, grown through the nodes where the wall simply
        // continues (concrete walls of the older procedure only).
        std::vector<TMuroRun> run{{j, false}};
        if (w.TipoMateriale == checkdata::MatCA && !par.NewVer && !par.Sismica)
            EstendiParete(s, run);
        for (const auto& r : run)
            c.Modello.Muri.MutElem(s, r.Num).IndiceVerifica = numero;

        auto& L = par.Elem;
        L.SettaLen(static_cast<int32_t>(run.size()));
        par.Luce = 0;
        for (std::size_t k = 0; k < run.size(); ++k) {
            const auto wk = c.Modello.Muri.getMuro(run[k].Num, s);
            vantor::TPoint3DS a{wk.X1, wk.Y1, wk.Z1}, b{wk.X2, wk.Y2, wk.Z2};
            int na = wk.Filo1, nb = wk.Filo2;
            if (run[k].Inverso) {
                std::swap(a, b);
                std::swap(na, nb);
            }
            const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
            const double lung = std::sqrt(dx * dx + dy * dy + dz * dz);
            const int e = static_cast<int>(k) + 1;
            L.Id[static_cast<std::size_t>(e)] = {c.Modello.Muri.getIdGlobale(s, run[k].Num), s, run[k].Num};
            L.Luci[static_cast<std::size_t>(e)] = static_cast<float>(lung);
            L.AlzoRad[static_cast<std::size_t>(e)] = static_cast<float>(std::atan2(dz, std::hypot(dx, dy)));
            L.NonInvert[static_cast<std::size_t>(e)] = run[k].Inverso ? 0 : 1;
            L.Nodi[static_cast<std::size_t>(e)] = na;
            L.Nodi[static_cast<std::size_t>(e) + 1] = nb;
            L.Quote[static_cast<std::size_t>(e)] = a.Z;
            L.Quote[static_cast<std::size_t>(e) + 1] = b.Z;
            par.Luce += static_cast<float>(lung);
            if (k == 0) {
                par.Ni = na;
                par.Pi = par.Pai = a;
            }
            if (k + 1 == run.size()) {
                par.Nf = nb;
                par.Pf = par.Paf = b;
            }
        }
        par.PNi = par.PNf = s;
        const double phi = std::atan2(par.Pf.Y - par.Pi.Y, par.Pf.X - par.Pi.X);
        par.AndaturaO = par.AndaturaV = checkdata::TC_Lineare;
        const double cosIn = std::cos(std::fabs(double(L.AlzoRad[1])));
        const double cosFi = std::cos(std::fabs(double(L.AlzoRad[static_cast<std::size_t>(L.Conta())])));
        par.ConIn = c.LarghezzaPilastroSuDirezione(s, par.Ni, phi, par.NatPilIn);
        par.ConFi = c.LarghezzaPilastroSuDirezione(s, par.Nf, phi, par.NatPilFi);
        par.NatPilIn2 = par.NatPilIn;
        par.NatPilFi2 = par.NatPilFi;
        par.ConIn3D = static_cast<float>(par.ConIn / cosIn);
        par.ConFi3D = static_cast<float>(par.ConFi / cosFi);
        // A concrete wall between columns is measured between their faces.
        if (w.TipoMateriale == checkdata::MatCA) {
            for (const auto [nat, con, con3D] : {std::tuple{par.NatPilIn, par.ConIn, par.ConIn3D},
                                                 std::tuple{par.NatPilFi, par.ConFi, par.ConFi3D}})
                if (nat == checkdata::NP_PilCa || nat == checkdata::NP_PilM)
                    par.Luce -= (par.NewVer ? con : con3D) / 2;
        }

        const bool regolare = DatiVerticaliParete(s, w, phi);
        par.ColonnaRegolare = !par.NewVer && regolare;
        par.FormaGenerica = !par.NewVer && !(regolare && par.ConIn == par.ConFi && par.NatPilIn == par.NatPilFi);

        par.NodoPiedeFondazione = false;
        if (dg.Codici.Normativa == vantor::TNormativa::DM2018 && dg.Sito.ZonaSismica != 0 && s >= 1)
            for (const auto& r : run) {
                const auto wr = c.Modello.Muri.getMuro(r.Num, s);
                par.NodoPiedeFondazione = par.NodoPiedeFondazione ||
                                          c.NodoDiFondazione(s - 1, wr.Filo1) ||
                                          c.NodoDiFondazione(s - 1, wr.Filo2);
            }
        par.FileWrite(numero - 1);
    }
};

} // namespace

void GeneraPareti(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    auto& muri = modello.Muri;
    const int nPiani = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    auto azzera = [&muri] {
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= muri.numElementi(s); ++n)
                muri.MutElem(s, n).IndiceVerifica = 0;
    };
    genver::EseguiGeneratore(
        {checkdata::NomeFileLavoro(".Pareti"), checkdata::NomeFileLavoro(".Pareti_RisVer")},
        [] { checkdata::TParete::FileApri(true); }, [] { checkdata::TParete::FileChiudi(); }, azzera, [&] {
            genver::TContesto ctx(modello, sef);
            auto gen = std::make_unique<TGeneraPareti>(ctx);
            auto& prog = vantor::progresso();
            prog.SetText("Crea Pareti");
            prog.SetMaximum(nPiani);
            for (int s = 1; s <= nPiani && s <= nubrel::MaxPiani; ++s) {
                prog.SetValue(s);
                vantor::ElaboraMessaggi();
                for (int j = 1; j <= muri.numElementi(s); ++j) {
                    const auto w = muri.getMuro(j, s);
                    if (w.Escludi != 0 || w.IndiceVerifica != 0)
                        continue;
                    try {
                        gen->CreaParete(s, j);
                    } catch (const std::exception& e) {
                        throw vantor::EMovra("Errore nella generazione della parete al piano " + std::to_string(s) +
                                             ", muro " + std::to_string(j) + ": " + e.what());
                    }
                }
            }
        });
}

} // namespace checks
