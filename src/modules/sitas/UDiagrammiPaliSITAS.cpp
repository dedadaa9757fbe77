/*
 * Reads the plinth check's records one fixed-size block at a time, turns each one that passes the
 * filters into a pile diagram, and separately samples a smooth curve through given points. Fields
 * are copied out of the raw bytes by offset, so the offsets must agree with the layout the file
 * was written in. The curve functions share no state with the reader: a caller hands them the
 * points to join.
 */
#include "modules/sitas/UDiagrammiPaliSITAS.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"

namespace sitas {

namespace {

template <class T>
T Campo(const std::vector<uint8_t>& r, std::size_t off)
{
    // Fields sit at odd offsets such as 11, so the bytes are copied instead of being read through
    // a cast pointer. The caller keeps off + sizeof(T) within the record.
    T v{};
    std::memcpy(&v, r.data() + off, sizeof v);
    return v;
}

} // namespace

std::vector<TDiagrammaPaloSITAS> DiagrammiPaliSITAS(const nubrel::TInputMovra& m)
{
    std::vector<TDiagrammaPaloSITAS> out;
    const auto nome = checkdata::NomeFileLavoro(".Plinti");
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec))
        return out;
    vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
    // Integer division drops a partial record at the end: two and a half records give n = 2.
    const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::plinto::Dimensione);
    std::vector<uint8_t> r(checkdata::plinto::Dimensione);
    for (int64_t i = 0; i < n; ++i) {
        // The read comes before every filter, because each `continue` relies on the stream already
        // standing at the next record.
        f.LeggiBytes(r.data(), r.size());
        const int tipo = Campo<int32_t>(r, checkdata::plinto::TipoPlinto);
        if (!((tipo >= 1 && tipo <= 10) || tipo == 13))
            continue;
        const int numTipo = Campo<int32_t>(r, 11);
        if (numTipo < 1 || numTipo > m.EditorTipologiePlinti.numTipi())
            continue;
        const auto& t = m.EditorTipologiePlinti.getTipo(numTipo);
        if (t.CategoriaPalo == vantor2::TTipologiaPlinti::PaloResina)
            continue;
        const auto lungo = checks::LeggiAzioniLungoPalo(r.data() + checkdata::plinto::Blocchi[0], 1);
        if (!lungo.tenuto || lungo.sezioni.empty())
            continue;
        TDiagrammaPaloSITAS d;
        d.Record = static_cast<int>(i) + 1;
        d.Filo = r[0] == 0 ? Campo<int32_t>(r, 2) : 0;
        report::DescriviTipoPlinto(tipo, t.CategoriaPalo == vantor2::TTipologiaPlinti::Micropalo ? 2 : 1, d.Descrizione);
        for (const auto& s : lungo.sezioni) {
            TSezionePaloSITAS x;
            x.Z = s.z;
            for (std::size_t q = 0; q < 5; ++q) {
                const auto& e = s.v[q];
                // Min -50 and max 30 give -50; on a tie, such as -30 and 30, the maximum is kept.
                const double v = std::fabs(e.min) > std::fabs(e.max) ? e.min : e.max;
                // Moments kept in daN·cm.
                x.V[q] = q == 1 || q == 2 ? v / 100 : v;
            }
            d.Sezioni.push_back(x);
        }
        out.push_back(std::move(d));
    }
    return out;
}

TPuntoPaloSITAS PuntoCatmullRom(TPuntoPaloSITAS p0, TPuntoPaloSITAS p1, TPuntoPaloSITAS p2, TPuntoPaloSITAS p3,
                                double t)
{
    const double t2 = t * t, t3 = t2 * t;
    const auto c = [&](double a0, double a1, double a2, double a3) {
        // At t = 0 this gives a1 and at t = 1 it gives a2, so the curve passes through its two
        // inner points.
        return 0.5 * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 + (3 * a1 - a0 - 3 * a2 + a3) * t3);
    };
    return {c(p0.X, p1.X, p2.X, p3.X), c(p0.Y, p1.Y, p2.Y, p3.Y)};
}

std::vector<TPuntoPaloSITAS> CurvaSplinePalo(const std::vector<TPuntoPaloSITAS>& p, int passi)
{
    std::vector<TPuntoPaloSITAS> out;
    const std::size_t n = p.size();
    if (n < 2 || passi < 1)
        return out;
    const auto riflesso = [](TPuntoPaloSITAS a, TPuntoPaloSITAS b) { return TPuntoPaloSITAS{2 * a.X - b.X, 2 * a.Y - b.Y}; };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto p1 = p[i], p2 = p[i + 1];
        const auto p0 = i == 0 ? riflesso(p1, p2) : p[i - 1];
        // True only for the last segment: with ends 10 and 14 the reflected point is 2 * 14 - 10 =
        // 18.
        const auto p3 = i + 2 > n - 1 ? riflesso(p2, p1) : p[i + 2];
        for (int k = 0; k <= passi; ++k)
            out.push_back(PuntoCatmullRom(p0, p1, p2, p3, static_cast<double>(k) / passi));
    }
    return out;
}

} // namespace sitas
