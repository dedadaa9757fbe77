// Steel column bases on the plan: where the project holds the data file of
// the steel-joint designer (".UnioniDiForza", format version 10), every
// base-plate joint of the storey is drawn at its node: the plate, the outer
// outline joined to it at the corners when the joint has one, and every bolt
// with its hexagonal nut, so that the anchor bolts are set out with the
// formwork.
#include <cmath>
#include <filesystem>

#include "drawings/carpenterie/UCarpenteria.h"
#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "platform/vantor/Errori.h"

namespace drawings::carpenterie {

namespace {

constexpr double kGradiUdf = 3.14159265358979323846 / 180.0;

} // namespace

void TCarpenteria::DisegnaUnioniDiForza()
{
    const std::filesystem::path file = udf::PercorsoFileUnioni(NomeFileTmp);
    std::error_code ec;
    if (NomeFileTmp.empty() || !std::filesystem::exists(file, ec))
        return;
    // Another version is not drawn; a damaged file says so.
    if (udf::VersioneFileUnioniSu(file) != udf::VersioneFileUnioni)
        return;
    const udf::TFileUnioni f = udf::LeggiFileUnioni(file);
    const auto nN = static_cast<long long>(f.Nodi.size()) - 1;

    const std::string liv = Livello(checkdata::GDL_Liv_0);
    for (const auto& u : f.Unioni) {
        if (!u.Pres)
            continue;
        if (u.NumNodo < 1 || u.NumNodo > nN)
            vantor::LanciaRangeError(u.NumNodo, 1, nN);
        const auto& n = f.Nodi[static_cast<std::size_t>(u.NumNodo)];
        if (n.Piano != PianoCorrente || udf::DefUnione(u.EnumUnione).Famiglia != 1)
            continue;
        const auto& r = vantor::At(f.UnioniUdf, u.IndUnione);
        if (!r.Pres)
            continue;
        // The base plates: the sub-kinds of the designer's plate joints.
        if (r.Dati.Caso() != 2 && r.Dati.Caso() != 5)
            continue;
        const udf::TDatiUdfTM::TPiastra p = r.Dati.Piastra();
        const double roll = u.Pilastri[1].Roll;
        const double a = roll - 90.0;
        const double cs = std::cos(a * kGradiUdf), sn = std::sin(a * kGradiUdf);
        double cx = n.x, cy = n.Y;
        // One convention for plate and bolts: local points turned by a and
        // carried to the centre, so the bolts fall inside the plate at any angle.
        const auto inPianta = [&](double x, double y) {
            return TPointS{static_cast<float>(cx + x * cs - y * sn), static_cast<float>(cy + x * sn + y * cs)};
        };
        const double L0 = p.Lunghezza, E = p.Prolungamento;
        const double w = p.Larghezza / 10.0;
        double l = L0 / 10.0;
        if (E > 0) {
            // The plate runs from E behind the node to its length before it.
            const TPointS c = inPianta(0, (L0 - E) / 20.0);
            cx = c.X, cy = c.Y;
            l += E / 10.0;
        }
        const auto rettangolo = [&](double bw, double bl) {
            return TVetPointS{inPianta(-bw / 2, -bl / 2), inPianta(-bw / 2, bl / 2), inPianta(bw / 2, bl / 2),
                              inPianta(bw / 2, -bl / 2)};
        };
        const TVetPointS piastra = rettangolo(w, l);
        ScriviPolilinea({}, 4, piastra, 1, liv, 0, 2, 10.0);
        const double G = p.Allargamento;
        if (p.Esterno > 0 && G > 0) {
            const TVetPointS esterno = rettangolo(w + G / 10.0, l + G / 10.0);
            ScriviPolilinea({}, 4, esterno, 1, liv, 0, 2, 10.0);
            for (int i = 0; i < 4; ++i)
                ScriviLinea({}, liv, piastra[static_cast<std::size_t>(i)].X, piastra[static_cast<std::size_t>(i)].Y,
                            esterno[static_cast<std::size_t>(i)].X, esterno[static_cast<std::size_t>(i)].Y);
        }
        const double D = p.Diametro;
        for (const auto& bl : p.Bulloni) {
            const TPointS q = inPianta(-w / 2 + bl[0] / 10.0, -l / 2 + bl[1] / 10.0);
            ScriviCerchio({}, liv, q.X, q.Y, static_cast<float>(D / 20.0));
            // The nut: a hexagon in the plan's axes.
            ScriviCerchioPoligonale({}, 6, q.X, q.Y, static_cast<float>(D / 10.0), liv, 0);
        }
    }
}

} // namespace drawings::carpenterie
