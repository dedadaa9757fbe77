// The floor report's member-load chapters: per load condition, the line
// loads each member of the strip's model carries (weights, service load,
// the seismic load of the overhangs, the load patterns, the added loads and
// the user actions), projected on the global axes, in daN/m.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/pendrel/Pdl_Combinazioni.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

// A value that is not a number counts as present.
bool NonNullo(double v) { return !(v == 0); }

} // namespace

std::vector<TRelazioneSolaio::TCarichiPropriSbalzo> TRelazioneSolaio::CarichiPropriSbalzi(int fase) const
{
    std::vector<TCarichiPropriSbalzo> v;
    const auto& m = *locClass;
    const int n = m.NumAste();
    // The own loads hold in the service phase only: the one phase of a
    // one-phase floor, phase 2 of a two-phase one.
    if (n < 1 || !(fase == 1 || m.TySolaio() != 0))
        return v;
    const auto g = m.DatiGen();
    const double W = m.Solaio().LarghezzaStriscia() / 1000.0;
    const auto& sez = fase == 0 ? SezioneFase1 : SezioneFase2;
    const double p = fase == 0 ? g.PermPortatiFase1() : g.PermPortatiFase2();
    const auto sbalzi = m.GetAsteSbalzi();
    for (int a : {0, n - 1}) {
        const auto* c = m.CarichiSbalzoAsta(a);
        if (c == nullptr || (!v.empty() && v.back().Asta == a + 1))
            continue;
        TCarichiPropriSbalzo r;
        r.Asta = a + 1;
        r.Primo = c == &m.CarichiSbalzi()[0];
        r.Nodo = r.Primo ? 1 : n + 1;
        r.G1Proprio = c->G1 != 0;
        r.G2Proprio = c->G2 != 0;
        r.QProprio = c->Q != 0;
        r.G1 = r.G1Proprio ? W * c->G1 : sez.Peso_Sez * 100.0;
        r.G2 = (r.G2Proprio ? W * c->G2 : W * p) + sez.Peso_Getto * 100.0;
        r.Q = W * (r.QProprio ? c->Q : g.CaricoEsercizioSbalzi());
        r.CaricoPuntaMetro = c->CaricoPunta;
        r.MomentoPuntaMetro = c->MomentoPunta;
        r.CaricoPunta = W * c->CaricoPunta;
        // A couple at the tip bends the cantilever as its weight does:
        // clockwise at a right-hand tip, anticlockwise at a left-hand one.
        r.MomentoPunta = (r.Primo ? -1.0 : 1.0) * W * c->MomentoPunta / 100.0;
        // The parapet shakes with the cantilever at the acceleration the
        // equivalent seismic load stands for over its seismic weight.
        if (m.SismaPresente() && std::find(sbalzi.begin(), sbalzi.end(), a) != sbalzi.end()) {
            const double qe = W * g.CaricoSismaSbalzi();
            const double peso = r.G1 + r.G2 + g.Psi2() * r.Q;
            r.SismaPunta = peso > 0 ? qe / peso * r.CaricoPunta : 0.0;
        }
        v.push_back(r);
    }
    return v;
}

const TRelazioneSolaio::TCarichiPropriSbalzo*
TRelazioneSolaio::CarichiPropriAsta(const std::vector<TCarichiPropriSbalzo>& v, int asta) const
{
    for (const auto& c : v)
        if (c.Asta == asta)
            return &c;
    return nullptr;
}

void TRelazioneSolaio::StampaCarichiPropriSbalzi()
{
    const auto& m = *locClass;
    const auto v = CarichiPropriSbalzi(m.TySolaio() != 0 ? 0 : 1);
    if (v.empty())
        return;
    const bool sisma = m.SismaPresente();
    auto riga = [&](const std::string& voce, double valore, const std::string& unita, bool totale) {
        Dati[0] = voce;
        Dati[1] = "= " + floatS(valore) + " " + unita;
        RigaTabella(totale);
    };
    for (const auto& c : v) {
        StampaRiga("Carichi propri dello sbalzo " + std::string(c.Primo ? "iniziale" : "finale") + " (asta " +
                   std::to_string(c.Asta) + ", punta al nodo " + std::to_string(c.Nodo) + ")");
        if (!(c.G1Proprio && c.G2Proprio && c.QProprio))
            StampaRiga("I carichi ripartiti non indicati sono quelli della fascia.");
        RigheVuote(1);
        Larg[0] = 5000;
        Larg[1] = 2500;
        ApriTabellaCarichi(2);
        if (c.G1Proprio)
            riga("permanenti strutturali dello sbalzo", c.G1, "daN/m", false);
        if (c.G2Proprio)
            riga("permanenti non strutturali dello sbalzo", c.G2, "daN/m", false);
        if (c.QProprio)
            riga("carichi esercizio dello sbalzo", c.Q, "daN/m", false);
        riga("carico del parapetto in punta (" + floatS(c.CaricoPuntaMetro) + " daN/m)", c.CaricoPunta, "daN",
             false);
        if (sisma)
            riga("forza sismica del parapetto in punta", c.SismaPunta, "daN", false);
        // Its size: the sense (hogging along the cantilever) is the nodal
        // loads' sign.
        riga("momento in punta (" + floatS(c.MomentoPuntaMetro) + " daNcm/m)", std::abs(c.MomentoPunta), "daNm", false);
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    }
}

void TRelazioneSolaio::StampaCarichiAsteFase1() { StampaCarichiAste(0); }
void TRelazioneSolaio::StampaCarichiAsteFase2() { StampaCarichiAste(1); }

void TRelazioneSolaio::StampaCarichiAste(int fase)
{
    const auto& m = *locClass;
    const bool due = DueFasi();
    const std::string titolo = std::string("Carichi ripartiti sulle aste") +
                               (due ? (fase == 0 ? " - Fase 1" : " - Fase 2") : "");
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(" " + titolo, true);
    else {
        vantor::IncrementaParagrafo(3);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". " + titolo, true);
    }
    const auto g = m.DatiGen();
    const float alfa = g.Inclinazione();
    const bool ruotata = !(alfa == 0);
    StampaRiga(ruotata ? "Nella tabella successiva sono riportate le aste della struttura e per ognuna di esse sono "
                         "stati elencati i carichi lineari distribuiti nelle direzioni X, Y e Z del sistema globale."
                       : "Nella tabella successiva sono riportate le aste della struttura e per ognuna di esse sono "
                         "stati elencati i carichi lineari distribuiti nelle direzioni X e Z del sistema globale.");
    RigheVuote(1);
    StampaRiga("Qx         :  Carico sull'asta in direzione X  [daN/m]");
    if (ruotata)
        StampaRiga("Qy         :  Carico sull'asta in direzione Y  [daN/m]");
    StampaRiga("Qz         :  Carico sull'asta in direzione Z  [daN/m]");
    RigheVuote(fase == 0 ? 1 : 2);
    AzzeraBold();
    Align.fill(1);
    Larg[0] = 2500;
    Larg[1] = Larg[2] = Larg[3] = Larg[4] = 1500;
    ApriTabellaVerifica(ruotata ? 5 : 4);
    if (ruotata)
        Intestazioni({"Nome Azione", "Asta", "Qx", "Qy", "Qz"});
    else
        Intestazioni({"Nome Azione", "Asta", "Qx", "Qz"});
    const int n = m.NumAste();
    const double W = m.Solaio().LarghezzaStriscia();
    const double a = static_cast<double>(alfa) * std::numbers::pi / 180.0;
    // Qx is "0" for the conditions that have none.
    auto riga = [&](const std::string& nome, int i, double qx, double qy, double qz, bool conQx = false) {
        Dati[0] = i == 1 ? nome : std::string();
        Dati[1] = std::to_string(i);
        Dati[2] = conQx ? floatS(qx) : std::string("0");
        if (ruotata) {
            Dati[3] = floatS(qy);
            Dati[4] = floatS(qz);
        } else {
            Dati[3] = floatS(qz);
        }
        RigaTabella(false);
    };
    // A gravity line load w on every member.
    auto gravita = [&](const std::string& nome, const auto& w) {
        for (int i = 1; i <= n; ++i)
            riga(nome, i, 0, -std::sin(a) * w(i), -std::cos(a) * w(i));
    };
    const auto& sez = fase == 0 ? SezioneFase1 : SezioneFase2;
    // An end cantilever with loads of its own carries them in the service
    // phase, as the calculation does.
    const auto propri = CarichiPropriSbalzi(fase);
    gravita("Permanenti strutturali", [&](int i) {
        const auto* c = CarichiPropriAsta(propri, i);
        return c != nullptr && c->G1Proprio ? c->G1 : sez.Peso_Sez * 100;
    });
    gravita("Permanenti non strutturali", [&](int i) {
        if (const auto* c = CarichiPropriAsta(propri, i); c != nullptr && c->G2Proprio)
            return c->G2;
        return fase == 0 ? W * g.PermPortatiFase1() / 1000.0 + SezioneFase1.Peso_Getto * 100
                         : W * g.PermPortatiFase2() / 1000.0;
    });
    // The service-phase conditions as the calculation builds them
    // (PreparaFase): phase 2, and phase 1 of a floor of one phase, whatever
    // its kind byte other than 0.
    if (fase == 1 || m.TySolaio() != 0) {
        const bool tipo12 = Tipo() == 12;
        gravita("ESERCIZIO", [&](int i) {
            if (const auto* c = CarichiPropriAsta(propri, i); c != nullptr && c->QProprio)
                return c->Q;
            const bool sbalzo = !(fase == 1 && tipo12) && CampataInSbalzo(i, m);
            return W * (sbalzo ? g.CaricoEsercizioSbalzi() : fase == 0 ? g.CaricoEsercizio() : g.CaricoEsercizioFase2()) /
                   1000.0;
        });
        const auto sbalzi = m.GetAsteSbalzi();
        // The cantilevers' seismic condition where the floor has one: a
        // seismic floor with a free or propped tip. A tip held only
        // horizontally marks an overhang but calls for no seismic action.
        if (m.SismaPresente() && !sbalzi.empty())
            for (int i = 1; i <= n; ++i) {
                const bool su = std::find(sbalzi.begin(), sbalzi.end(), i - 1) != sbalzi.end();
                Dati[0] = i == 1 ? "Sisma" : "";
                Dati[1] = std::to_string(i);
                Dati[2] = "0";
                if (ruotata)
                    Dati[3] = "0";
                Dati[ruotata ? 4 : 3] = su ? floatS(W / 1000.0 * -g.CaricoSismaSbalzi()) : std::string("0");
                RigaTabella(false);
            }
        for (int k = 1; k <= m.NumFrameCarDin(); ++k)
            for (int i = 1; i <= n; ++i) {
                const auto q = m.GetCaricoDin(k - 1, i - 1);
                riga("Condizione " + std::to_string(k), i, 0, -(q.PermanenteAssiale + q.VariabileAssiale),
                     -(q.PermanenteNormale + q.VariabileNormale));
            }
        const auto agg = m.Carichi_Agg();
        for (int c = 0; c < m.NumCarAgg(); ++c)
            for (int i = 1; i <= n; ++i) {
                const auto v = m.GetCaricoAgg(c, i - 1);
                riga(agg[static_cast<std::size_t>(c)].Nome, i, W * v[1] / 1000.0, W * v[0] / 1000.0, W * v[0] / 1000.0,
                     true);
            }
        const auto& aste = m.Aste();
        const auto& nodi = m.Nodi();
        for (int j = 1; j <= m.getNumAzioniUtente(fase); ++j) {
            bool carica = false;
            for (const auto& s : aste) {
                const auto& cg = s.CarGlob[static_cast<std::size_t>(fase)][static_cast<std::size_t>(j - 1)];
                const auto& cl = s.CarLoc[static_cast<std::size_t>(fase)][static_cast<std::size_t>(j - 1)];
                carica = carica || NonNullo(cg.Qx + cg.Q) || NonNullo(cl.Qx + cl.Q);
            }
            if (!carica)
                continue;
            const std::string nome = m.getNomeAzioniUtente(fase, j);
            for (int i = 1; i <= n; ++i) {
                const auto& s = aste[static_cast<std::size_t>(i - 1)];
                const auto& cg = s.CarGlob[static_cast<std::size_t>(fase)][static_cast<std::size_t>(j - 1)];
                const auto& cl = s.CarLoc[static_cast<std::size_t>(fase)][static_cast<std::size_t>(j - 1)];
                if (ruotata) {
                    riga(nome, i, W * cg.Qx / 1000.0, 100.0 * m.Comp_Carichi_Asta(false, i - 1, j, fase, false),
                         100.0 * m.Comp_Carichi_Asta(false, i - 1, j, fase, true) +
                             100.0 * m.Comp_Carichi_Asta(true, i - 1, j, fase, true),
                         true);
                } else {
                    const auto& p = nodi.at(static_cast<std::size_t>(i - 1));
                    const auto& q = nodi.at(static_cast<std::size_t>(i));
                    const double t = std::atan2(static_cast<double>(q.y) - p.y, static_cast<double>(q.x) - p.x);
                    riga(nome, i, W / 1000.0 * (cg.Qx + std::cos(t) * cl.Qx - std::sin(t) * cl.Q), 0,
                         W / 1000.0 * (cg.Q + std::sin(t) * cl.Qx + std::cos(t) * cl.Q), true);
                }
            }
        }
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

} // namespace pendrel
