/*
 * Lays out the check sections of a column piece and fills each with forces, then reduces the
 * element list to a single entry. Layout comes first, since the filling walks the sections and
 * finds each one's solver member through its element number. The filling in turn must come before
 * the reduction, because it still reads the full list. Assessment forces are filled here, ordinary
 * ones by a shared routine.
 */
#include "checkdata/preparation/UPreparaSezioniColonna.h"

#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Forces only: positions 0 to 2 of a record are the station's coordinates.
void AmplificaSollColonnaPga(double f, TVetSollAsta& l)
{
    // Written as a negation so that a NaN factor also leaves the forces alone; a factor of 1 or
    // less never reduces them. With 1.3 a force of 100 becomes 130.
    if (!(f > 1))
        return;
    for (auto& s : l)
        for (std::size_t k = 3; k <= 8; ++k)
            s[k] *= f;
}

void RiempiSezioniColonnaPga(const TOpzioniSezioniColonna& o, corlin::TPreparaDatiInviluppo& inv,
                             corlin::TDatiCalcoloSEF& calc, const TElemsAsteVerif& el, TVetSezVerAste& m)
{
    const auto& r = o.Richieste;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            const int ri = static_cast<int>(i), sj = static_cast<int>(j);
            auto& s = m[i][j];
            const auto pos = PosizioneSezioneVerifica(m, el, ri, sj);
            const int asta = vantor::At(el.IndSef, s.Elem - 1);
            // Each seismic term by its magnitude and each seismic
            // combination in both senses, as the envelopes of the plain
            // check: a signed sum lets the other direction's share or the
            // accidental eccentricity cancel part of the main term. The
            // elastic forces with q = 1.5 of the brittle mechanisms only
            // with the elastic curve.
            const corlin::TSpettro* curva = o.PgaElastico ? r.CurvaElastica : nullptr;
            const std::vector<bool> sism = CombinazioniPGAInModulo(inv, calc, asta, r.Tipo, pos, curva,
                                                                   r.CurvaElasticaVerticale, s.DiagSluPga,
                                                                   s.DiagSluPgaElas);
            AmplificaSollColonnaPga(r.FattorePiano, s.DiagSluPga);
            AmplificaSollColonnaPga(r.FattorePiano, s.DiagSluPgaElas);
            // The reversed ones are seismic too.
            s.DiagSluPgaSism = sism;
            // The flags already returned keep their values and the added ones are true; the list
            // ends one entry longer than DiagSluPga.
            s.DiagSluPgaSism.resize(s.DiagSluPga.size() + 1, true);
            // The ductile-member data go to the very first section only, taken from the member
            // that holds it.
            if (i == 0 && j == 0) {
                s.DatiVerDuttX = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, r.Tipo, corlin::DuttiliPianoXY);
                s.DatiVerDuttY = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, r.Tipo, corlin::DuttiliPianoXZ);
            }
            // The storey factor is not applied to these loads. AzioniCarPerm is reused for the
            // second read, so with choice 2 it ends up holding the non-structural loads alone,
            // while DiagSluPgag holds the sum.
            if ((o.PgaPermanenti == 1 || o.PgaPermanenti == 2) && r.PosPermanenti > 0) {
                s.AzioniCarPerm = calc.GetDiagAsta(asta, r.PosPermanenti, 0, 0, &pos, 1.0);
                s.DiagSluPgag = s.AzioniCarPerm[0];
                if (o.PgaPermanenti == 2 && r.PosPermanentiNs > 0) {
                    s.AzioniCarPerm = calc.GetDiagAsta(asta, r.PosPermanentiNs, 0, 0, &pos, 1.0);
                    // Starts at 3 so that the station's coordinates are not added twice.
                    for (std::size_t k = 3; k <= 8; ++k)
                        s.DiagSluPgag[k] += s.AzioniCarPerm[0][k];
                }
            }
        }
}
} // namespace

void PreparaSezVerAsteColonna(const TOpzioniSezioniColonna& o, int& conteggio, const std::vector<float>& altezzeExtra,
                              TColonna& col, TElemsAsteVerif& el, corlin::TPreparaDatiInviluppo& inv,
                              corlin::TDatiCalcoloSEF& calc, TVetSezVerAste& m)
{
    if (el.Num < 1 || el.LuciSef.size() < static_cast<std::size_t>(el.Num) ||
        el.Luci.size() < static_cast<std::size_t>(el.Num))
        vantor::LanciaRangeError(el.Num, 1, static_cast<long long>(el.LuciSef.size()));
    LiberaSezVerAste(m);
    const std::vector<float> luciSef(el.LuciSef.begin(), el.LuciSef.begin() + el.Num);
    m.push_back(CollocaSezioniColonna(conteggio, luciSef, col.HMaxTraCaTesta, col.HMaxTraCaPiede, o.LuciIntere,
                                      altezzeExtra));
    // Raised only after the layout, which takes the regular count: 5 with 2 extra heights becomes
    // 7. A caller that repeats the call must set the regular count again.
    conteggio += static_cast<int>(altezzeExtra.size());
    if (o.Valutazione)
        RiempiSezioniColonnaPga(o, inv, calc, el, m);
    else
        RiempiSezioniColonna(inv, calc, el, o.Richieste, m);
    float somma = 0;
    for (float l : luciSef)
        somma += l;
    const float luce = o.LuciIntere ? somma : col.Luce;
    el.Luci[0] = luce;
    // The editor keeps the solver's first member length; otherwise it is overwritten, so a later
    // call would no longer find the original.
    if (!o.Editor)
        el.LuciSef[0] = luce;
    el.Num = 1;
    col.SpostaSollTesta = false;
    col.SpostaSollPiede = false;
}

// The elastic forces also need Richieste.CurvaElastica, which the caller sets.
void ImpostaOpzioniPGA(TOpzioniSezioniColonna& o, const corlin::TPGA_PreferenzeCalcolo& p)
{
    o.PgaElastico = p.TaglioEsistentiQ15 != 0 || p.TaglioRinforzatiQ15 != 0;
    o.PgaPermanenti = p.CarichiGravitaPGA;
}

} // namespace checkdata
