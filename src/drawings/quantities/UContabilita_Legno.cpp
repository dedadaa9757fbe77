// The bill of timber: the volumes of the timber members and panels by storey
// and material.
#include "drawings/quantities/UContabilita.h"
#include "drawings/quantities/UContabilita_Interno.h"

#include <algorithm>
#include <cmath>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace v = vantor;

// Net length of a beam span: half the support's width comes off at each end whose nature is
// NP_PilCa, NP_PilM or NP_ParOrt, and other natures take nothing off. With Luce 500, ConIn 40 and
// ConFi 30 and both ends on such supports the result is 500 - 20 - 15 = 465.
double LuceNettaCampata(const checkdata::TCampata& c, char forma)
{
    using namespace checkdata;
    double L = c.Luce;
    // Foundation shapes keep the full span, so this test has to come before the deductions.
    if (FormaTipologia(forma) == TFormaTipologia::Fondazione) return L;
    auto appoggio = [](uint8_t n) { return n == NP_PilCa || n == NP_PilM || n == NP_ParOrt; };
    if (appoggio(c.NatPilIn)) L -= c.ConIn / 2;
    if (appoggio(c.NatPilFi)) L -= c.ConFi / 2;
    return L;
}

void TContabilita::ContabilizzaLegno(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaLegnoCorpo(InputMovra); });
}

// Prints one table per storey from the top down to 0, each with beams, columns, walls and slabs,
// then a closing table for the whole structure. Three levels of totals run side by side:
// TotaliTot1 is cleared for each family, TotaliTot2 for each storey and TotaliTot3 once. The rows
// go through StampaRiga with a group number, and the summaries look the volumes up by that same
// number.
void TContabilita::ContabilizzaLegnoCorpo(const nubrel::TInputMovra& m)
{
    using checkdata::TCampata;
    using checkdata::TColonna;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Legno", S, "", false, false, 24)) return;
    NCol = 6;
    LargMM = {15, 26, 45, 22, 10, 22};
    Align = {0, 0, 0, 2, 2, 2};
    Bold = {true, false, false, false, false, false};
    FMTDati = {};
    FMTDati[5] = "%8.3f";
    // Slots 0, 3 and 4 are left empty here because each family writes its own headings there
    // before its rows.
    DatiT = {};
    DatiT[0] = "Elem";
    DatiT[1] = "Tipo Mat";
    DatiT[2] = "Fili";
    DatiT[5] = "Volume [m³]";
    TotaliTot3->fill({});
    const auto& tip = m.EditorTipologie;
    const auto& mat = m.EditorMateriali;
    auto nomeLegno = [&](int k) { return mat.getNomeMateriale(vantor2::TTipoMateriale::Legno, k); };
    // Centimetres to metres with two decimals: 465 is shown as 4.65.
    auto l2 = [](double cm) { return v::Format("%8.2f", {cm / 100.0}); };
    std::error_code ec;
    using R = checkdata::TFamigliaRecord;
    const auto base = checkdata::NomeFileTmp();
    // When a family's records are not to be read its list stays empty, and the storey loop then
    // finds no rows for it.
    const bool conCampate = checkdata::RecordVerificheDaLeggere(base, R::Travi, &m);
    const bool conColonne = checkdata::RecordVerificheDaLeggere(base, R::Pilastri, &m);
    std::vector<TCampata> campate;
    std::vector<TColonna> colonne;
    auto diLegno = [](const auto& x) { return x.Mater == checkdata::MatLegno; };
    if (conCampate) campate = RecordFileVerifiche<TCampata>(diLegno);
    if (conColonne) colonne = RecordFileVerifiche<TColonna>(diLegno);
    // Timber walls and slabs (cross-laminated panels), read only when their
    // file exists, grouped by panel type.
    std::vector<checkdata::TParete> pareti;
    // A wall without pieces is dropped here, because tipoMuro looks up Elem.Id[1] of every wall
    // that is kept.
    if (checkdata::RecordVerificheDaLeggere(base, R::Pareti, &m))
        pareti = RecordFileVerifiche<checkdata::TParete>(
            [&](const checkdata::TParete& p) { return diLegno(p) && p.Elem.Conta() >= 1; });
    const std::vector<TPlateaVerificata> lastre = PlateeVerificate(base, m, checkdata::MatLegno, false);
    const auto& tipiPannello = m.TipiMuraturaArmata;
    // Panel types total under t + 50, apart from the timber materials.
    constexpr int BasePannelli = 50;
    // Returns t itself after checking it. The upper limit keeps t + 50 within MaxTotali - 1, so
    // type 3 totals under 53 and a type too high for the totals raises a range error instead of
    // landing outside them.
    auto tipoPannello = [&](int t) {
        const int n = std::min(tipiPannello.numTipi(), MaxTotali - 1 - BasePannelli);
        if (t < 1 || t > n) v::LanciaRangeError(t, 1, n);
        return t;
    };
    auto nomePannello = [&](int t) { return tipiPannello.get_tipo(t).Nome; };
    // The first piece decides the panel type for the whole wall. Glob may be signed, hence the
    // abs; pp and nn are outputs of the lookup that are not needed here.
    auto tipoMuro = [&](const checkdata::TParete& p) {
        int pp = 0, nn = 0;
        return tipoPannello(m.Muri.getMuroGlob(std::abs(p.Elem.Id[1].Glob), pp, nn).TipoMuraturaArmata);
    };
    auto tipoLastra = [&](const TPlateaVerificata& l) {
        return tipoPannello(m.SolaiPlatee.getMaglia(l.maglia, l.piano).TipoMuraturaArmata);
    };
    // The check matters because famiglia walks the materials from 1 to MaxMat: a section with a
    // number outside that range would match none of them and its volume would drop out of the bill
    // unnoticed.
    auto materialeSezione = [&](int tipo) {
        const int k = tip.getNumMateriale(tipo);
        if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
        return k;
    };
    // The summaries' rows: the timber materials, then the panel types.
    std::vector<std::pair<int, std::string>> gruppi;
    for (int k = 1; k <= MaxMat; ++k) gruppi.emplace_back(k, nomeLegno(k));
    // Same upper limit as in tipoPannello, so a type accepted for a row also has its line in the
    // summaries.
    for (int t = 1; t <= std::min(tipiPannello.numTipi(), MaxTotali - 1 - BasePannelli); ++t)
        gruppi.emplace_back(t + BasePannelli, nomePannello(t));
    // The volumes by timber material and panel type of the totals, those
    // with a volume, and their sum.
    auto totaliPerGruppo = [&](const TTotali& totali, const char* etichetta) {
        std::array<std::string, MaxColonne> c{};
        c[0] = etichetta;
        c[1] = "Tipo Mat";
        c[5] = "Volume [m³]";
        v::Rtf_RigaTabella(c, false, v::clNone);
        double tot = 0;
        for (const auto& [k, nome] : gruppi) {
            const float x = totali[k][5];
            // Written as a negation so that NaN is skipped along with zero and negative volumes.
            if (!(x > 0)) continue;
            c = {};
            c[1] = nome;
            c[5] = Formatta(5, x);
            v::Rtf_RigaTabella(c, false, v::clNone);
            // The sum takes ValoreStampato and not the raw volume, so that the TOTALE agrees with
            // the figures above it: 1.2344 twice shows as 1.234 twice and gives 2.468, where the
            // raw sum would show 2.469.
            tot += ValoreStampato(5, x);
        }
        c = {};
        c[4] = "TOTALE";
        c[5] = Formatta(5, static_cast<float>(tot));
        ScriviRigaGrassetto(c, false);
    };
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        PrimoRigo = true;
        TotaliTot2->fill({});
        // One family: rows by timber material in record order, then its TOTALE.
        auto famiglia = [&](const char* nome, const char* colonna3, auto& elementi, auto riga) {
            DatiT[0] = nome;
            DatiT[3] = colonna3;
            DatiT[4] = "TIPO";
            TotaliTot1->fill({});
            PrimoRigo = true;
            // One pass over all the elements per material groups the rows without sorting the
            // records.
            for (int k = 1; k <= MaxMat; ++k) {
                StampaMat = true;
                TotaliElem.fill(0);
                for (const auto& e : elementi) {
                    // The storey is tested first, so the material is looked up, and possibly
                    // rejected, only for elements of this storey.
                    if (static_cast<int>(e.Piano) != s || materialeSezione(e.Tipologia) != k) continue;
                    // Dati must be emptied before riga runs: riga fills columns 2 to 4, and for
                    // walls and slabs it appends to column 2, so old text would be carried into
                    // the new row.
                    Dati = {};
                    Dati[1] = StampaMat ? nomeLegno(k) : "";
                    const double vol = riga(e);
                    StampaRiga(m, 0, k, k, s, 5, static_cast<float>(vol), 0, 0);
                }
            }
            StampaTotaleTot1(0, 5);
        };
        famiglia("Travi", "Luce [ml]", campate, [&](const TCampata& c) {
            const auto& t = tip.Tipologia(c.Tipologia);
            const double L = LuceNettaCampata(c, static_cast<char>(t.Forma));
            Dati[2] = std::to_string(c.Ni) + "-" + std::to_string(c.Nf);
            Dati[3] = l2(L);
            Dati[4] = std::to_string(c.Tipologia);
            // Parameter 0 of the section is its area in cm², so area times length over 1e6 gives
            // m³: 600 cm² over 465 cm is 0.279 m³.
            return tip.getParametri(c.Tipologia)[0] * L / 1e6;
        });
        famiglia("Pilastri", "Altezza [ml]", colonne, [&](const TColonna& c) {
            Dati[2] = std::to_string(c.Filo);
            Dati[3] = l2(c.Luce);
            Dati[4] = std::to_string(c.Tipologia);
            // Columns are measured over their whole Luce, with no deduction at the ends as beams
            // have.
            return tip.getParametri(c.Tipologia)[0] * c.Luce / 1e6;
        });
        // Walls and slabs: rows by panel type in record order.
        auto pannelli = [&](const char* nome, const char* colonna3, auto& elementi, auto piano, auto tipo, auto riga) {
            DatiT[0] = nome;
            DatiT[3] = colonna3;
            DatiT[4] = "";
            TotaliTot1->fill({});
            PrimoRigo = true;
            for (int t = 1; t <= tipiPannello.numTipi(); ++t) {
                StampaMat = true;
                TotaliElem.fill(0);
                for (const auto& e : elementi) {
                    // Storey and type come through callables because walls and slabs keep them in
                    // different places.
                    if (piano(e) != s || tipo(e) != t) continue;
                    Dati = {};
                    Dati[1] = StampaMat ? nomePannello(t) : "";
                    const double vol = riga(e);
                    StampaRiga(m, 0, t + BasePannelli, t + BasePannelli, s, 5, static_cast<float>(vol), 0, 0);
                }
            }
            StampaTotaleTot1(0, 5);
        };
        pannelli(
            "Pareti", "Luce [ml]", pareti, [](const checkdata::TParete& p) { return int(p.Piano); }, tipoMuro,
            [&](const checkdata::TParete& p) {
                // Walls with NewVer set are named by their two end lines. The others list their
                // nodes, one more than the pieces and counted from 1: three pieces give four
                // nodes, such as 5-6-7-8.
                if (p.NewVer)
                    Dati[2] = std::to_string(p.Ni) + "-" + std::to_string(p.Nf);
                else
                    for (int k = 1; k <= p.Elem.Conta() + 1; ++k)
                        Dati[2] += (k > 1 ? "-" : "") + std::to_string(p.Elem.Nodi[static_cast<std::size_t>(k)]);
                Dati[3] = l2(p.Luce);
                // carp is there because DeduciAperture takes it; this bill uses vol alone.
                double vol = 0, carp = 0;
                for (int k = 1; k <= p.Elem.Conta(); ++k) {
                    int pp = 0, nn = 0;
                    // Called for its outputs pp and nn, which the next calls take in the order nn,
                    // pp.
                    m.Muri.getMuroGlob(std::abs(p.Elem.Id[static_cast<std::size_t>(k)].Glob), pp, nn);
                    const auto contorno = m.Muri.getPoligono2D(nn, pp);
                    // Gross volume of the piece, before openings: 84000 cm² at a thickness of 12
                    // cm is 1.008 m³.
                    vol += AreaPoligono(contorno) * p.Spess / 1e6;
                    // Only the part of an opening inside the piece is cut.
                    DeduciAperture(contorno, m.Muri.getForiIntContorno(nn, pp), 0, p.Spess, vol, carp);
                }
                return vol;
            });
        pannelli(
            "Platee", "Spessore [ml]", lastre, [](const TPlateaVerificata& l) { return l.piano; }, tipoLastra,
            [&](const TPlateaVerificata& l) {
                const auto sol = m.SolaiPlatee.getMaglia(l.maglia, l.piano);
                for (int i = 1; i <= sol.NumVertici; ++i)
                    Dati[2] += (i > 1 ? "-" : "") + std::to_string(sol.Vertici[i]);
                Dati[3] = l2(l.spess);
                vantor::TVetPointS pianta;
                // Z is dropped, so the slab is measured on its projection in plan.
                for (const auto& q : m.SolaiPlatee.getPoligono3D(l.maglia, l.piano)) pianta.push_back({q.X, q.Y});
                return AreaPoligono(pianta) * l.spess / 1e6;
            });
        // A storey whose table was never opened gets no summary.
        if (TabellaAperta) totaliPerGruppo(*TotaliTot2, "Totali");
        ChiudiTabella();
    }
    RigaTitolo(-1, m);
    totaliPerGruppo(*TotaliTot3, "");
    ChiudiTabella();
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities
