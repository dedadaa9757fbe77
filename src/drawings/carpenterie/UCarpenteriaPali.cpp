// The piles of the foundation plan and their setting-out scheme: beside the
// plan every pile again, numbered, with two chains of coordinates measured
// from the reference grid line marked on the scheme (the lowest-left one the
// plan marks), so that the site sets the piles out from one point.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "drawings/fondazioni/ULetturaRecord.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"

namespace drawings::carpenterie {

namespace {

constexpr double kGradiPali = 3.14159265358979323846 / 180.0;

// The number of the first pile of a plinth record: the checks number the
// piles of the project in record order and keep the first of each cap.
constexpr std::size_t OffPrimoPalo = 71;

// The number of the first pile of a plinth record (1 for a record that
// does not say).
int PrimoPaloPlinto(std::span<const uint8_t> rec)
{
    const int primo = fondazioni::record::Leggi<int32_t>(rec, OffPrimoPalo);
    return primo > 0 ? primo : 1;
}

std::string ArrotondatoPali(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::nearbyint(v));
    return b;
}

} // namespace

std::vector<TCarpenteria::TPaloPianta> TCarpenteria::PaliPiano() const
{
    const auto& m = InputMovra;
    std::vector<TPaloPianta> r;
    if (NomeFileTmp.empty() || NomeFileTmp != checkdata::NomeFileTmp())
        return r;
    const auto plinti = checkdata::LeggiRecordVerifiche(NomeFileTmp, checkdata::TFamigliaRecord::Plinti, &m);
    namespace P = checkdata::plinto;
    namespace R = fondazioni::record;
    int k = 0;
    for (const auto& b : plinti) {
        ++k;
        const std::span<const uint8_t> rec(b.data(), P::Dimensione);
        const int filo = R::Leggi<int32_t>(rec, 2), tipo = R::Leggi<int32_t>(rec, 11),
                  disposizione = R::Leggi<int32_t>(rec, P::TipoPlinto);
        if (rec[1] != PianoCorrente || filo < 1 || filo > m.FiliFissi.numFili() || tipo < 1 ||
            tipo > m.EditorTipologiePlinti.numTipi() || disposizione < 1)
            continue;
        const auto& tp = m.EditorTipologiePlinti.getTipo(tipo);
        if (tp.Tipo != 1 || tp.NumPali < 1 || tp.DiametroPalo <= 0)
            continue;
        const auto d = fondazioni::LeggiDatiDisegnoPlinto(rec, k, {});
        std::vector<checks::TPuntoPalo> pali;
        checks::CalcolaPosizioniPaliPlinto(disposizione, pali, d.Bx_Ra, d.Ang);
        // The cap's centre lies off the grid point by the eccentricities, in
        // the cap's axes, which turn with the grid line and the cap.
        const auto pl = m.Plinti.getPlinto(filo, PianoCorrente);
        const auto f = m.FiliFissi.getFilo(filo);
        const double a = (f.Angolo + pl.Rotazione) * kGradiPali, cs = std::cos(a), sn = std::sin(a);
        const double cx = f.X - (pl.EccX * cs - pl.EccY * sn), cy = f.Y - (pl.EccX * sn + pl.EccY * cs);
        const int primo = PrimoPaloPlinto(rec);
        const auto AggiungiPalo = [&](int Ind, double x, double y, float raggio, float L) {
            TPaloPianta p;
            p.p = {static_cast<float>(x), static_cast<float>(y)};
            p.r = raggio;
            p.L = L;
            p.Ind = Ind;
            r.push_back(p);
        };
        for (int i = 1; i <= tp.NumPali && i < static_cast<int>(pali.size()); ++i) {
            const auto& q = pali[static_cast<std::size_t>(i)];
            AggiungiPalo(primo + i - 1, cx + q.x * cs - q.y * sn, cy + q.x * sn + q.y * cs, tp.DiametroPalo / 2,
                         tp.LunghezzaPalo);
        }
    }
    return r;
}

void TCarpenteria::DisegnaSchemiPali()
{
    if (!CarpentOpz.Opz.Pali_Schema)
        return;
    const auto& m = InputMovra;
    // The reference grid line: the last of the marked lines that lies not
    // right of and not above the best so far.
    struct {
        int Numero = 0;
        double x = std::numeric_limits<float>::max(), y = std::numeric_limits<float>::max();
    } OrigineSchemaPali;
    for (int i = 1; i < static_cast<int>(FiliFissiUsati.size()) && i <= m.FiliFissi.numFili(); ++i) {
        if (!FiliFissiUsati[static_cast<std::size_t>(i)])
            continue;
        const auto f = m.FiliFissi.getFilo(i);
        if (f.Y <= OrigineSchemaPali.y && f.X <= OrigineSchemaPali.x)
            OrigineSchemaPali = {i, f.X, f.Y};
    }
    const int origine = OrigineSchemaPali.Numero;
    const double x0 = OrigineSchemaPali.x, y0 = OrigineSchemaPali.y;
    std::vector<TPaloPianta> pali = PaliPiano();
    // Without a marked line the coordinates would have no origin on the
    // sheet: no scheme rather than one measured from nowhere.
    if (pali.empty() || origine == 0 || !MisuraEstremi())
        return;
    double xmin = std::numeric_limits<double>::max(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    for (const auto& p : pali) {
        xmin = std::min<double>(xmin, p.p.X), xmax = std::max<double>(xmax, p.p.X);
        ymin = std::min<double>(ymin, p.p.Y), ymax = std::max<double>(ymax, p.p.Y);
    }
    const double dx = Jqxmax + 100 + (x0 - xmin), dy = 0;
    for (auto& p : pali)
        p.p = {static_cast<float>(p.p.X + dx), static_cast<float>(p.p.Y + dy)};

    const std::string liv0 = Livello(checkdata::GDL_Liv_0), livP = Livello(checkdata::GDL_liv_pli),
                      livQ = Livello(checkdata::GDL_LIV_QUOTE);
    // The origin: two arrows along x and y, the grid line's name under it.
    const float ox = static_cast<float>(x0 + dx), oy = static_cast<float>(y0 + dy);
    ScriviLinea({}, liv0, ox, oy, ox + 100, oy);
    ScriviLinea({}, liv0, ox + 100, oy, ox + 90, oy + 10);
    ScriviLinea({}, liv0, ox + 100, oy, ox + 90, oy - 10);
    ScriviLinea({}, liv0, ox, oy, ox, oy + 100);
    ScriviLinea({}, liv0, ox, oy + 100, ox - 10, oy + 90);
    ScriviLinea({}, liv0, ox, oy + 100, ox + 10, oy + 90);
    ScriviTesto({}, "F.F." + std::to_string(origine), ox, oy, "CU", 10, 0, liv0);

    for (const auto& p : pali) {
        ScriviCerchio({}, livP, p.p.X, p.p.Y, p.r);
        if (p.Ind != 0)
            ScriviTesto({}, std::to_string(p.Ind), p.p.X + p.r, p.p.Y + p.r, "LC", 10, 0, livP);
    }

    // One chain: the piles' projections on a line beside them (repeats
    // within 1 cm made one), in order along it; the value of each tick is
    // its distance from the reference line. The ticks stand across the
    // chain, reaching 10 towards the piles and out by their length; a tick
    // closer than 15 to a short one before it is long, so that the values
    // of near piles do not overlap. `n`: the chain's normal away from the
    // piles; the values read along the ticks.
    const auto PuntiQuotaturaPali = [&](bool lungoX, double posizione) {
        std::vector<TPointS> q;
        for (const auto& p : pali) {
            const TPointS t = lungoX ? TPointS{p.p.X, static_cast<float>(posizione)}
                                     : TPointS{static_cast<float>(posizione), p.p.Y};
            const bool doppio = std::any_of(q.begin(), q.end(), [&](const TPointS& u) {
                return std::hypot(u.X - t.X, u.Y - t.Y) <= 1;
            });
            if (!doppio)
                q.push_back(t);
        }
        std::sort(q.begin(), q.end(), [&](const TPointS& a, const TPointS& b) { return lungoX ? a.X < b.X : a.Y < b.Y; });
        return q;
    };
    const auto DisegnaQuotaturaPali = [&](const std::vector<TPointS>& q, bool lungoX) {
        const double nx = lungoX ? 0 : 1, ny = lungoX ? 1 : 0;
        const float angolo = lungoX ? 90.0f : 0.0f;
        double v = lungoX ? q.front().X - dx - x0 : q.front().Y - dy - y0;
        bool corto = true;
        for (std::size_t i = 0; i < q.size(); ++i) {
            double l = 10;
            if (i > 0) {
                const double d = std::hypot(q[i].X - q[i - 1].X, q[i].Y - q[i - 1].Y);
                v += d;
                if (d <= 15 && corto)
                    l = 50;
            }
            corto = l == 10;
            const TPointS& p = q[i];
            ScriviLinea({}, livQ, static_cast<float>(p.X - 10 * nx), static_cast<float>(p.Y - 10 * ny),
                        static_cast<float>(p.X + l * nx), static_cast<float>(p.Y + l * ny));
            ScriviTesto({}, ArrotondatoPali(v), static_cast<float>(p.X + (l + 7) * nx),
                        static_cast<float>(p.Y + (l + 7) * ny), "LC", 14, angolo, livQ);
            if (CarpentOpz.Opz.Pali_Schema_LinRif) {
                // A reference line from the tick to the farthest pile on it.
                const TPaloPianta* lontano = nullptr;
                double dm = -1;
                for (const auto& pa : pali) {
                    const double off = lungoX ? std::abs(pa.p.X - p.X) : std::abs(pa.p.Y - p.Y);
                    const double d = std::hypot(pa.p.X - p.X, pa.p.Y - p.Y);
                    if (off <= 1 && d > dm) {
                        dm = d;
                        lontano = &pa;
                    }
                }
                const TPointS fine = lontano ? lontano->p
                                             : TPointS{static_cast<float>(p.X - 100 * nx),
                                                       static_cast<float>(p.Y - 100 * ny)};
                ScriviLineaP({}, livQ, p.X, p.Y, fine.X, fine.Y);
            }
        }
        for (std::size_t i = 1; i < q.size(); ++i)
            ScriviLinea({}, livQ, q[i - 1].X, q[i - 1].Y, q[i].X, q[i].Y);
    };
    DisegnaQuotaturaPali(PuntiQuotaturaPali(true, ymax + dy + 70), true);
    DisegnaQuotaturaPali(PuntiQuotaturaPali(false, xmax + dx + 70), false);

    if (CarpentOpz.Opz.Pali_Schema_TabCoor && MisuraEstremi()) {
        // Five columns: the title over the whole width, the headings, one
        // row per numbered pile (its number left, the values right).
        using kestra::TCellaTabella_vd;
        kestra::TVetCelle_vd celle;
        celle.push_back({{"Coordinate pali e micropali", "CC", 12, true},
                         {"", "CC", 10, true},
                         {"", "CC", 10, true},
                         {"", "CC", 10, true},
                         {"", "CC", 10, false}});
        celle.emplace_back();
        for (const char* t : {"N°", "X [cm]", "Y [cm]", "D [cm]", "L [cm]"})
            celle.back().push_back({t, "CC", 10, false});
        char b[32];
        const auto f7 = [&](double v) {
            std::snprintf(b, sizeof b, "%7.0f", v);
            return TCellaTabella_vd{b, "RC", 10, false};
        };
        for (const auto& p : pali) {
            if (p.Ind == 0)
                continue;
            // Coordinates of the model, as the plan has them.
            celle.push_back({{std::to_string(p.Ind), "LC", 10, false}, f7(p.p.X - dx), f7(p.p.Y - dy), f7(2 * p.r),
                             f7(p.L)});
        }
        double w = 0, h = 0;
        DXFReader1.AddTabella(Jqxmax + 100, ymax + dy + 70, Scala.IncrIngTxt, liv0, celle, w, h);
    }
}

} // namespace drawings::carpenterie
