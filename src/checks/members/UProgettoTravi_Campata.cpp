// The run's spans designed as whole beams: the check sections the run
// gathers for a span are laid onto the whole-beam design's stations (nine
// per finite element), designed there, and the bars come back to every
// check section as counts of one diameter per face, as the span record
// keeps them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checks/members/UVerificaCampataCA.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

constexpr int StazioniElementoPcc = 9;

double AreaBarraPcc(int diam) { return AreaBarreTrave(1, diam); }

// Groups of consecutive check sections (one per element), each at least 1
// cm long: a shorter group is merged into its neighbour.
std::vector<std::pair<std::size_t, std::size_t>> GruppiElementiPcc(const std::vector<float>& x,
                                                                   const std::vector<int>& perElemento)
{
    std::vector<std::pair<std::size_t, std::size_t>> g; // [first, last]
    const std::size_t n = x.size();
    std::size_t tot = 0;
    for (int k : perElemento)
        tot += static_cast<std::size_t>(std::max(k, 0));
    if (perElemento.empty() || tot != n) {
        g.emplace_back(0, n - 1);
    } else {
        std::size_t i = 0;
        for (int k : perElemento) {
            if (k <= 0)
                continue;
            g.emplace_back(i, i + static_cast<std::size_t>(k) - 1);
            i += static_cast<std::size_t>(k);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (const auto& p : g) {
        if (!out.empty() && (x[p.second] - x[p.first] < 1.0f || x[out.back().second] - x[out.back().first] < 1.0f))
            out.back().second = p.second;
        else
            out.push_back(p);
    }
    return out;
}

// The run's lists (envelope corners) with, at the section nearer to it, the
// top of the moment between two sections where it rises above both (the
// envelope's line plus the parabola of the interval's sag,
// TDatiCampataCA::FrecceMomento), and the least where it falls below both:
// the design reads its sections alone, and the bars laid for the nearer one
// carry it (the check of the given bars reads it where it is). Each such
// entry is the section's envelope entry of that sense with the moment
// raised, its damage-limitation entry beside it.
void PicchiTraSezioniPcc(const TDatiCampataCA& in, checkdata::TCARICHIELEMENTO& carichi,
                         checkdata::TCARICHIELEMENTO* sld)
{
    if (!in.CarichiInviluppo || carichi.size() < 2 || in.FrecceMomento.size() + 1 != carichi.size())
        return;
    const auto prima = carichi;
    const auto sldPrima = sld ? *sld : checkdata::TCARICHIELEMENTO{};
    for (std::size_t k = 0; k + 1 < prima.size(); ++k) {
        const auto &la = prima[k], &lb = prima[k + 1];
        if (la.empty() || lb.empty())
            continue;
        for (const int verso : {0, 1}) {
            const double f = in.FrecceMomento[k][static_cast<std::size_t>(verso)];
            if (!(f > 0))
                continue;
            auto estremo = [&](const checkdata::TListaCarichiSezione& l) {
                std::size_t j = 0;
                for (std::size_t i = 1; i < l.size(); ++i)
                    if (verso == 0 ? l[i].M1 > l[j].M1 : l[i].M1 < l[j].M1)
                        j = i;
                return j;
            };
            const std::size_t ia = estremo(la), ib = estremo(lb);
            const double A = la[ia].M1, B = double(lb[ib].M1) - A, s = verso == 0 ? f : -f;
            const double t = (B + 4 * s) / (8 * s);
            if (!(t > 0 && t < 1))
                continue;
            const double picco = A + B * t + 4 * s * t * (1 - t);
            if (verso == 0 ? !(picco > std::max(A, A + B)) : !(picco < std::min(A, A + B)))
                continue;
            const bool primo = t < 0.5;
            const std::size_t dove = primo ? k : k + 1, quale = primo ? ia : ib;
            auto q = primo ? la[ia] : lb[ib];
            q.M1 = static_cast<float>(picco);
            carichi[dove].push_back(q);
            if (sld && dove < sldPrima.size() && quale < sldPrima[dove].size())
                (*sld)[dove].push_back(sldPrima[dove][quale]);
        }
    }
}

} // namespace

bool ProgettaFerriCampataCA(TDatiCampataCA& in, const TProgettoCampataCA& p, TEsitoProgettoCampataCA& e)
{
    e = {};
    const std::size_t n = in.Carichi.size();
    if (n < 2) {
        e.Avviso = "progetto della trave: meno di due sezioni di verifica";
        return false;
    }
    std::vector<float> x(n);
    for (std::size_t k = 0; k < n; ++k)
        x[k] = k < in.Ascisse.size() ? in.Ascisse[k] : in.Luce * static_cast<float>(k) / static_cast<float>(n - 1);
    for (std::size_t k = 1; k < n; ++k)
        if (!(x[k] >= x[k - 1])) {
            e.Avviso = "progetto della trave: ascisse delle sezioni non ordinate";
            return false;
        }
    if (!(x.back() - x.front() >= 1.0f)) {
        e.Avviso = "progetto della trave: luce nulla";
        return false;
    }
    const auto gruppi = GruppiElementiPcc(x, p.SezioniPerElemento);
    // The damage-limitation lists go with the ultimate ones when every
    // section has as many of each.
    bool sld = p.CarichiSld.size() == n;
    for (std::size_t k = 0; sld && k < n; ++k)
        sld = p.CarichiSld[k].size() == in.Carichi[k].size();
    auto carichi = in.Carichi;
    auto carichiSld = sld ? p.CarichiSld : checkdata::TCARICHIELEMENTO{};
    PicchiTraSezioniPcc(in, carichi, sld ? &carichiSld : nullptr);

    TDatiProgettoTraveCA d;
    d.Norma = p.Norma;
    d.Classe = p.Classe;
    d.Dissipativa = p.Dissipativa;
    d.CampoElastico = p.CampoElastico;
    d.Geo.Forma.Forma = 'R';
    d.Geo.Forma.B = in.B;
    d.Geo.Forma.H = in.H;
    // A flanged span is designed on the section its check takes: the
    // flange's effective width in bending, the faces' least steel over
    // their tension zones.
    // A lattice beam is designed on its web alone, over the whole height.
    d.Geo.TraliccioPrem = p.TraliccioPrem;
    d.ProgettoZoneEstremi = p.ProgettoZoneEstremi;
    d.LunghezzaZonaEstremi = p.LunghezzaZonaEstremi;
    if (!p.TraliccioPrem && in.BAla > in.B && in.HAla > 0 && in.HAla < in.H) {
        d.Geo.BAla = in.BAla;
        d.Geo.HAla = in.HAla;
        d.Geo.AlaInferiore = in.AlaInferiore;
        d.Geo.AlaUnilatera = in.AlaUnilatera;
    }
    d.Geo.Copriferro = p.CopriferroStaffe;
    d.Geo.DiamStaffe = static_cast<uint8_t>(std::clamp(std::lround(in.Staffe.DiamMin), 6L, 40L));
    d.Geo.Bracci = static_cast<uint8_t>(std::clamp(in.Bracci, 2, 8));
    d.PassoGambe = p.PassoGambe;
    d.DiamMin = static_cast<int>(std::lround(in.DiamMin));
    d.DiamMax = std::max(d.DiamMin, static_cast<int>(std::lround(in.DiamMax)));
    d.Mat.Slu = in.Materiali;
    d.Mat.fck = in.fck;
    d.Mat.fyk = in.fyk;
    // NTC 2018 (11.2.3a) in daN/cm²: 0.30 fck^(2/3) with fck in MPa.
    d.Mat.fctm = 3.0f * std::pow(in.fck / 10.0f, 2.0f / 3.0f);
    d.EstremoInizio = p.EstremoInizio;
    d.EstremoFine = p.EstremoFine;
    d.CotTetaMin = in.Staffe.CotTetaMin;
    d.CotTetaMax = in.Staffe.CotTetaMax;
    d.Posatore = p.Posatore;
    d.Posa = p.Posa;

    // Every station takes the lists of the check sections nearest to it
    // (all of them, so that the station carries each one), or those of the
    // nearest section when none is nearest to it. The whole-beam design
    // takes M1 positive with the top in tension: the reverse of the span's.
    e.Stazione.assign(n, 0);
    const std::size_t ne = gruppi.size();
    d.Carichi.assign(ne, checkdata::TCARICHIELEMENTO(StazioniElementoPcc));
    if (sld)
        d.CarichiSld.assign(ne, checkdata::TCARICHIELEMENTO(StazioniElementoPcc));
    std::vector<std::vector<std::vector<std::size_t>>> fonti(
        ne, std::vector<std::vector<std::size_t>>(StazioniElementoPcc));
    for (std::size_t g = 0; g < ne; ++g) {
        const auto [a, b] = gruppi[g];
        const float x0 = x[a], lg = x[b] - x[a];
        d.Tratti.push_back(lg);
        auto stazione = [&](float xs) {
            const float t = lg > 0 ? (xs - x0) / lg * (StazioniElementoPcc - 1) : 0.0f;
            return static_cast<std::size_t>(std::clamp<long>(std::lround(t), 0, StazioniElementoPcc - 1));
        };
        for (std::size_t k = a; k <= b; ++k) {
            const std::size_t s = stazione(x[k]);
            fonti[g][s].push_back(k);
            e.Stazione[k] = g * StazioniElementoPcc + s;
        }
        for (std::size_t s = 0; s < StazioniElementoPcc; ++s) {
            if (fonti[g][s].empty()) {
                const float xs = x0 + lg * static_cast<float>(s) / (StazioniElementoPcc - 1);
                std::size_t migliore = a;
                for (std::size_t k = a; k <= b; ++k)
                    if (std::fabs(x[k] - xs) < std::fabs(x[migliore] - xs))
                        migliore = k;
                fonti[g][s].push_back(migliore);
            }
            for (std::size_t k : fonti[g][s]) {
                for (auto q : carichi[k]) {
                    q.M1 = -q.M1;
                    d.Carichi[g][s].push_back(q);
                }
                if (sld)
                    for (auto q : carichiSld[k]) {
                        q.M1 = -q.M1;
                        d.CarichiSld[g][s].push_back(q);
                    }
            }
        }
    }
    try {
        ProgettaVerificaTraveCA(d, e.Trave);
    } catch (const vantor::EInterrotto&) {
        throw;
    } catch (const vantor::EMovra& ex) {
        e.Avviso = std::string("progetto della trave non eseguito: ") + ex.what();
        return false;
    }
    const auto& r = e.Trave;
    if (r.Sezioni.size() != ne) {
        e.Avviso = "progetto della trave non eseguito: sezioni progettate non corrispondenti";
        return false;
    }

    // One diameter per face: the largest bar the design laid on it anywhere
    // along the span, every station's area rounded up to whole bars of it.
    int dInf = 0, dSup = 0;
    for (const auto& el : r.Sezioni)
        for (const auto& s : el) {
            const auto& c = s.Conti;
            const auto& dm = s.Diametri;
            if (s.NonVerificata)
                continue; // the lattice's: no bars designed there
            if (c.SpigoliInf > 0)
                dInf = std::max<int>(dInf, dm.Spigoli);
            if (c.SpigoliSup > 0)
                dSup = std::max<int>(dSup, dm.Spigoli);
            if (c.MainInf > 0)
                dInf = std::max<int>(dInf, dm.Main);
            if (c.MainSup > 0)
                dSup = std::max<int>(dSup, dm.Main);
            if (c.SecInf > 0)
                dInf = std::max<int>(dInf, dm.Secondo);
            if (c.SecSup > 0)
                dSup = std::max<int>(dSup, dm.Secondo);
        }
    if (dInf <= 0 || dSup <= 0) {
        e.Avviso = "progetto della trave non eseguito: nessuna barra progettata";
        return false;
    }
    auto conta = [](double area, int diam) {
        return std::max(2, static_cast<int>(std::ceil(area / AreaBarraPcc(diam) - 1e-6)));
    };
    bool progettate = false;
    for (std::size_t k = 0; k < n; ++k)
        progettate = progettate ||
                     !r.Sezioni[e.Stazione[k] / StazioniElementoPcc][e.Stazione[k] % StazioniElementoPcc].NonVerificata;
    if (!progettate) {
        e.Avviso = "progetto della trave non eseguito: nessuna sezione progettata";
        return false;
    }
    in.FerriSezioni.assign(n, {});
    in.SezioniTraliccio.clear();
    if (p.TraliccioPrem)
        in.SezioniTraliccio.assign(n, 0);
    int minInf = 1 << 20, minSup = 1 << 20;
    for (std::size_t k = 0; k < n; ++k) {
        const auto& s = r.Sezioni[e.Stazione[k] / StazioniElementoPcc][e.Stazione[k] % StazioniElementoPcc];
        if (s.NonVerificata) {
            // Left to the lattice: no bars of the design there, no check.
            in.SezioniTraliccio[k] = 1;
            continue;
        }
        const int nInf = conta(AreaFacciaInferiore(s.Conti, s.Diametri), dInf);
        const int nSup = conta(AreaFacciaSuperiore(s.Conti, s.Diametri), dSup);
        in.FerriSezioni[k] = {nInf, nSup};
        minInf = std::min(minInf, nInf);
        minSup = std::min(minSup, nSup);
    }
    in.Inferiori = {minInf, static_cast<float>(dInf)};
    in.Superiori = {minSup, static_cast<float>(dSup)};
    in.FerriProgettati = true;
    // The bars' axis: clear cover, stirrup and half the larger bar.
    in.Copriferro = p.CopriferroStaffe + in.Staffe.DiamMin / 10.0f + static_cast<float>(std::max(dInf, dSup)) / 20.0f;
    e.ErrorePosa = r.ErrorePosa;
    if (!r.ErrorePosa.empty())
        e.Avviso = "barre della trave non posate come nella travata (" + r.ErrorePosa + ")";
    if (r.ArmaturaMassima)
        e.Avviso = "armatura massima della trave raggiunta: la sezione non verifica";
    e.Eseguito = true;
    return true;
}

} // namespace checks
