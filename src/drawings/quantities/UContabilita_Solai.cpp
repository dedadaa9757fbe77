// The bill of floors and balconies: their areas by storey and floor type.
#include "drawings/quantities/UContabilita.h"
#include "drawings/quantities/UContabilita_Interno.h"

#include <cstring>
#include <cmath>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

namespace v = vantor;

std::string NomeGenereSolaio(int k) { return "solaio di tipo " + std::to_string(k); }

void TContabilita::ContabilizzaSolai(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaSolaiCorpo(InputMovra); });
}

// Each storey lists its areas by slab kind, then by floor type, with the floor fields before the
// cantilever sides of the loads. The type totals feed two sums: piano, renewed for each storey and
// printed under its table, and strutt, which grows over all storeys for the closing table.
void TContabilita::ContabilizzaSolaiCorpo(const nubrel::TInputMovra& m)
{
    // Kinds run from 0 to 13 and types from 1 to 30. The arrays have one slot more than these
    // limits so that both numbers can index them directly; type slot 0 stays unused.
    constexpr int MaxGeneri = 13, MaxTipi = 30;
    const auto& dg = m.DatiGenModello;
    const int S = dg.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Solai e Balconi", S, "", false, false, 24)) return;
    NCol = 4;
    LargMM = {30, 15, 75, 26};
    Align = {0, 0, 0, 2};
    Bold = {true, false, false, false};
    FMTDati = {};
    FMTDati[3] = "%8.1f";
    DatiT = {};
    DatiT[1] = "Tipo Sol";
    DatiT[2] = "Fili";
    DatiT[3] = "Area [m²]";
    const int N = static_cast<int>(dg.StrutturaDatiGenerali.TipiSolaio.size());
    // Checked before anything is added up, because t later indexes strutt, which has room for 30
    // types.
    if (N > MaxTipi) v::LanciaRangeError(N, 0, MaxTipi);
    // Kind of floor type t, with both numbers checked: the kind indexes piano and strutt.
    auto genereDi = [&](int t) {
        if (t < 1 || t > N) v::LanciaRangeError(t, 1, N);
        const int k = dg.getTipoSolaio(t).Solaio.Tipo;
        if (k < 0 || k > MaxGeneri) v::LanciaRangeError(k, 0, MaxGeneri);
        return k;
    };
    auto area3D = [](const vantor::TVetPoint3DS& p) {
        double a = 0;
        vantor::TPoint3DS g;
        vantor::Libreriag::GeomAree3D(p, a, g);
        // The absolute value makes the area independent of the sign GeomAree3D gives it. The point
        // g is an output that is not used.
        return std::abs(a);
    };
    const auto& fili = m.FiliFissi;
    // A cantilever side of a load: its outline from the two fixed lines out
    // by its two extents, on its side of the load's line.
    auto poligonoSbalzo = [&](const nubrel::TCarico& c, bool dx, double z) {
        vantor::TVetPoint3DS p;
        // A load that names a fixed line outside 1 to numFili gets an empty outline, so getFilo is
        // not called with that number.
        if (c.Filo1 < 1 || c.Filo2 < 1 || c.Filo1 > fili.numFili() || c.Filo2 > fili.numFili()) return p;
        auto f = [](double x) { return static_cast<float>(x); };
        // Inside this loop v is a point of the outline and hides the namespace alias v.
        for (const auto& v :
             nubrel::ContornoSbalzoCarico(fili.getFilo(c.Filo1), fili.getFilo(c.Filo2), dx ? c.LatoDx : c.LatoSx, dx))
            p.push_back({f(v.X), f(v.Y), f(z)});
        return p;
    };
    std::vector<std::array<double, MaxTipi + 1>> strutt(MaxGeneri + 1, std::array<double, MaxTipi + 1>{});
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        std::array<double, MaxGeneri + 1> piano{};
        // The floor fields and the loads may cover fewer storeys than the model; above their last
        // one the count is 0 and the loops below do nothing.
        const int nMaglie = s <= m.SolaiMaglie.numPiani() ? m.SolaiMaglie.numElementi(s) : 0;
        const int nCarichi = s <= m.Carichi.numPiani() ? m.Carichi.numElementi(s) : 0;
        for (int k = 0; k <= MaxGeneri; ++k) {
            PrimoRigo = true;
            DatiT[0] = NomeGenereSolaio(k);
            for (int t = 1; t <= N; ++t) {
                // A type has a single kind, so it is handled once per storey even though the kinds
                // are walked outside the types.
                if (genereDi(t) != k) continue;
                StampaMat = true;
                // Must be cleared for each type: the total is read back below into piano and
                // strutt, and without the reset earlier types would be counted again.
                TotaliElem.fill(0);
                bool righe = false;
                auto riga = [&](const std::string& filiTesto, double areaCm2) {
                    Dati = {};
                    Dati[1] = StampaMat ? std::to_string(t) : "";
                    Dati[2] = filiTesto;
                    // cm² to m²: 250000 becomes 25.0.
                    StampaRiga(m, 0, 0, 0, s, 3, static_cast<float>(areaCm2 / 1e4), 0, 0);
                    righe = true;
                };
                for (int n = 1; n <= nMaglie; ++n) {
                    const auto mg = m.SolaiMaglie.getMaglia(n, s);
                    if (mg.TipoSolaio != t) continue;
                    riga(m.SolaiMaglie.getElencoFiliFissi(s, n), area3D(m.SolaiMaglie.getPoligono3D(n, s)));
                }
                for (int n = 1; n <= nCarichi; ++n) {
                    const auto c = m.Carichi.getCarico(n, s);
                    for (const bool dx : {true, false}) {
                        const auto& l = dx ? c.LatoDx : c.LatoSx;
                        // One positive extent is enough, so a balcony tapering to nothing at one
                        // end is still counted. The two sides of a load are judged separately, as
                        // each has its own floor type.
                        if (!(l.Sporto1 > 0 || l.Sporto2 > 0) || l.TipoSolaio != t) continue;
                        riga(std::to_string(c.Filo1) + "-" + std::to_string(c.Filo2),
                             area3D(poligonoSbalzo(c, dx, dg.getQuotaPiano(s))));
                    }
                }
                if (righe) {
                    StampaTotaleElem(3);
                    piano[k] += TotaliElem[3];
                    strutt[k][t] += TotaliElem[3];
                }
            }
        }
        if (TabellaAperta) {
            std::array<std::string, MaxColonne> c{};
            c[0] = "Totali";
            c[3] = "Area [m²]";
            v::Rtf_RigaTabella(c, false, v::clNone);
            double tot = 0;
            for (int k = 0; k <= MaxGeneri; ++k) {
                if (!(piano[k] > 0)) continue;
                c = {};
                c[2] = NomeGenereSolaio(k);
                c[3] = Formatta(3, static_cast<float>(piano[k]));
                v::Rtf_RigaTabella(c, false, v::clNone);
                // Adds the value as printed, so the TOTALE matches the rows above it.
                tot += ValoreStampato(3, static_cast<float>(piano[k]));
            }
            c = {};
            c[2] = "TOTALE";
            c[3] = Formatta(3, static_cast<float>(tot));
            ScriviRigaGrassetto(c, false);
        }
        ChiudiTabella();
    }
    // The structure: every slab kind and floor type with an area.
    RigaTitolo(-1, m);
    std::array<std::string, MaxColonne> c{};
    c[1] = "Tipo Sol";
    c[3] = "Area [m²]";
    v::Rtf_RigaTabella(c, false, v::clNone);
    double tot = 0;
    for (int k = 0; k <= MaxGeneri; ++k) {
        bool primo = true;
        // Runs to MaxTipi and not to N; the slots above N were never written, stay zero and are
        // skipped.
        for (int t = 1; t <= MaxTipi; ++t) {
            if (!(strutt[k][t] > 0)) continue;
            c = {};
            // The kind's name goes on the first of its rows that has an area, not simply on type
            // 1.
            if (primo) c[0] = NomeGenereSolaio(k);
            primo = false;
            c[1] = std::to_string(t);
            c[3] = Formatta(3, static_cast<float>(strutt[k][t]));
            v::Rtf_RigaTabella(c, false, v::clNone);
            tot += ValoreStampato(3, static_cast<float>(strutt[k][t]));
        }
    }
    c = {};
    c[2] = "TOTALE";
    c[3] = Formatta(3, static_cast<float>(tot));
    ScriviRigaGrassetto(c, false);
    ChiudiTabella();
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities
