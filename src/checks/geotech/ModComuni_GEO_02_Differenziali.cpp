// Damage-limit residual settlement, crushing of the foundation soil, the
// force of foundation tie beams and the differential settlements of plinths.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"

namespace checks {

void VerificaSpostamentoResiduoSLD(double& totale, double& residuo, double& cs, uint8_t& esito, double ammesso,
                                   double k, double sigmaLim, double sigma)
{
    using vantor::Matematica::confrS;
    totale = residuo = 0;
    cs = 0;
    if (confrS(sigma, sigmaLim, 2) >= 0) {
        esito = Codice(TEsitoGeotecnico::PressioneSLD);
        return;
    }
    // A soil without stiffness has no bounded displacement: the check fails
    // instead of dividing by zero.
    if (!(k > 0)) {
        esito = Codice(TEsitoGeotecnico::SpostamentoResiduoSLD);
        return;
    }
    const double elastico = sigma / k;
    totale = elastico / (1 - sigma / sigmaLim);
    residuo = totale - elastico;
    totale *= 10;
    residuo *= 10;
    cs = confrS(residuo, 0, 4) == 0 ? 100000.0 : std::trunc(std::fabs(ammesso / residuo) * 100) / 100;
    esito = confrS(cs, 1, 2) < 0 ? Codice(TEsitoGeotecnico::SpostamentoResiduoSLD) : 0;
}

bool VerificaSchiacciamentoFondazione(int tipo, TRisSchiacc& r, double resistenza, double X, double Ed)
{
    r.Rcd = 0;
    r.Ed = static_cast<float>(Ed);
    r.X = static_cast<float>(X);
    r.cs = 100;
    r.esito = true;
    r.MessErr.clear();
    if (tipo != 1 && tipo != 2)
        return false;
    if (resistenza > 0) {
        r.Rcd = static_cast<float>(resistenza);
        // No compressive action: nothing to crush.
        r.cs = Ed > 0 ? static_cast<float>(resistenza / Ed) : 100.0f;
        if (r.cs < 1)
            r.esito = false;
    } else {
        r.esito = false;
        r.cs = 0;
    }
    if (!r.esito)
        r.MessErr = "Verifica a schiacciamento fond. non soddisfatta";
    return !r.esito;
}

bool CalcolaSforzoCollegamentiFondazione(int categoriaSuolo, int categoriaTopografica, double& forza, double N1,
                                         double N2, double a1, double a2)
{
    const double ST = categoriaTopografica == 1 ? 1.0 : (categoriaTopografica == 2 || categoriaTopografica == 3) ? 1.2 : 1.4;
    const double a = a1 * a2 * ST, Nm = (std::fabs(N1) + std::fabs(N2)) / 2;
    double f = 0;
    switch (categoriaSuolo) {
    case 1: f = 0.2; break;
    case 2: f = 0.3; break;
    case 3: f = 0.4; break;
    case 4:
    case 5:
    case 6:
    case 7: f = 0.6; break;
    default: return false;
    }
    forza = f * Nm * a;
    return true;
}

void VerificaCedimentiDifferenzialiPlinti(int n, vantor::TNormativa normativa, bool ta, TRisCedimentiDifferenziali& ris,
                                          bool quasiPermanente, bool frequente, bool rara, const TDaticed_In& dati)
{
    ris = TRisCedimentiDifferenziali{};
    const bool richiesta[3] = {rara, frequente, quasiPermanente};
    for (int k = 0; k < 3; ++k) {
        TRisCedDiffComb& c = ris.comb[static_cast<std::size_t>(k)];
        auto ced = [&](int i) { return static_cast<double>(vantor::At(dati.CedTot_i, i).Cedtot[static_cast<std::size_t>(k)]); };
        auto pos = [&](int i) { return vantor::At(dati.Posizione, i); };
        // The extremes, which govern when no pair stands apart.
        double mn = std::numeric_limits<double>::infinity(), mx = -mn;
        for (int i = 1; i <= n; ++i) {
            if (ced(i) < mn) {
                mn = ced(i);
                c.iMin = i;
            }
            if (ced(i) > mx) {
                mx = ced(i);
                c.iMax = i;
            }
        }
        if (n >= 1) {
            c.cedMin = mn;
            c.cedMax = mx;
            c.differenza = mx - mn;
            c.distanza = std::hypot(pos(c.iMax).x - pos(c.iMin).x, pos(c.iMax).y - pos(c.iMin).y);
            c.ammesso = c.distanza != 0 ? dati.cedlim / 1000.0 * c.distanza : 0.0;
            c.cs = (c.distanza != 0 && c.differenza != 0) ? c.ammesso / c.differenza : 100;
        }
        // Every pair: the largest distortion governs.
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                const double dist = std::hypot(pos(j).x - pos(i).x, pos(j).y - pos(i).y);
                const double diff = std::fabs(ced(j) - ced(i));
                if (dist == 0 || diff == 0)
                    continue;
                const double amm = dati.cedlim / 1000.0 * dist;
                if (amm / diff < c.cs) {
                    c.cs = amm / diff;
                    const bool iPiuBasso = ced(i) <= ced(j);
                    c.iMin = iPiuBasso ? i : j;
                    c.iMax = iPiuBasso ? j : i;
                    c.cedMin = ced(c.iMin);
                    c.cedMax = ced(c.iMax);
                    c.differenza = diff;
                    c.distanza = dist;
                    c.ammesso = amm;
                }
            }
        if (c.cs < 1 && richiesta[k])
            c.verificata = false;
    }
    if (!ris.comb[0].verificata) {
        if (normativa == vantor::TNormativa::Norm0 || normativa == vantor::TNormativa::Norm1)
            ris.codici[0] = ta ? 150 : 151;
        else if (normativa == vantor::TNormativa::Norm2 || normativa == vantor::TNormativa::Eurocodici || normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018)
            ris.codici[0] = 152;
    }
    if (!ris.comb[1].verificata)
        ris.codici[1] = 153;
    if (!ris.comb[2].verificata)
        ris.codici[2] = 154;
}

} // namespace checks

// ---------------------------------------------------------------- settlement file

namespace checks {

void SalvaCedimentiPlinti(const TDaticed_In& d, const std::filesystem::path& p)
{
    vantor::TFlussoMemoria f;
    const std::size_t n = std::min(d.CedTot_i.size(), d.Posizione.size());
    f.ScriviInteger(static_cast<int32_t>(n));
    f.ScriviSingle(d.cedlim);
    for (std::size_t i = 0; i < n; ++i) {
        const TDatiCed& c = d.CedTot_i[i];
        for (const auto* a : {&c.CedIst, &c.CedConsol, &c.Cedtot, &c.CedPaloAccorc})
            for (float v : *a)
                f.ScriviSingle(v);
        f.ScriviSingle(static_cast<float>(d.Posizione[i].x));
        f.ScriviSingle(static_cast<float>(d.Posizione[i].y));
    }
    f.SalvaSuFile(p);
}

bool LeggiCedimentiPlinti(TDaticed_In& d, const std::filesystem::path& p)
{
    d = TDaticed_In{};
    std::error_code ec;
    if (!std::filesystem::exists(p, ec))
        return false;
    vantor::TFlussoMemoria f;
    f.CaricaDaFile(p);
    if (f.Dimensione() < 8)
        return false;
    const int32_t n = f.LeggiInteger();
    // The count must describe the file: a damaged count is not trusted with
    // an allocation.
    if (n <= 0 || static_cast<int64_t>(n) * 56 + 8 != f.Dimensione())
        return false;
    const float cedlim = f.LeggiSingle();
    TDaticed_In r;
    r.cedlim = cedlim;
    r.CedTot_i.resize(static_cast<std::size_t>(n));
    r.Posizione.resize(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        TDatiCed& c = r.CedTot_i[static_cast<std::size_t>(i)];
        for (auto* a : {&c.CedIst, &c.CedConsol, &c.Cedtot, &c.CedPaloAccorc})
            for (float& v : *a)
                v = f.LeggiSingle();
        r.Posizione[static_cast<std::size_t>(i)].x = f.LeggiSingle();
        r.Posizione[static_cast<std::size_t>(i)].y = f.LeggiSingle();
    }
    d = std::move(r);
    return true;
}

} // namespace checks
