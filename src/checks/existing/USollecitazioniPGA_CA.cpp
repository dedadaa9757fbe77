/*
 * Turns the forces of one assessment step into load-case lists for each check section.
 * CarichiPassoPGA_CA drives it: it decides whether elastic forces are wanted, builds the two
 * response curves if so, has the step's combinations written into the sections, and lets
 * CarichiSezioniPGA gather them. The filling must come first, since the gathering reads only what
 * the sections hold. Two index bases meet here: force rows and used-flags start at 0, while
 * seismic flags start at 1.
 */
#include "checks/existing/USollecitazioniPGA_CA.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

// A kind other than SLC and SLD reads the SLV row. With lamda 0.8, ag 0.25, Ss 1.2 and St 1 the
// result is 0.8 × 0.25 × 1.2 = 0.24.
double PGAMoltiplicatoreStatoLimite(const nubrel::TInputMovra& modello, corlin::TTipoVerifica tipo, double lamda)
{
    const auto& sito = modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    // Hazard rows: 1 SLO, 2 SLD, 3 SLV, 4 SLC.
    const int riga = tipo == corlin::TV_SLC ? 4 : tipo == corlin::TV_SLD ? 2 : 3;
    const auto& p = sito.Pericolosita[static_cast<std::size_t>(riga)];
    double Ss = 1, Cc = 1;
    nubrel::CoefficientiSuolo(sito.CategoriaSuolo, p.ag, p.F0, p.TcStar, Ss, Cc);
    // A factor given for the site wins; zero or a negative one falls back to the topographic
    // category.
    const double St = sito.St > 0 ? sito.St : nubrel::CoefficienteTopografico(sito.CategoriaTopografica);
    return lamda * p.ag * Ss * St;
}

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

using checkdata::PosMa;
using checkdata::PosMb;
using checkdata::PosN;
using checkdata::PosT;
using checkdata::PosVa;
using checkdata::PosVb;

std::vector<bool> CombinazioniUsatePGA(const std::vector<bool>& sismiche, std::size_t n, bool primoPasso)
{
    // The bound check lets a short or empty flag list pass as "not seismic" instead of reading
    // beyond its end.
    auto sismica = [&](std::size_t k) { return k < sismiche.size() && sismiche[k]; };
    bool qualcuna = false;
    for (std::size_t k = 1; k <= n; ++k)
        qualcuna = qualcuna || sismica(k);
    // Starting from all true keeps a first step without seismic combinations from ending with no
    // cases. With n = 3 and flags 2 and 3 set, the first step gives {false, true, true}.
    std::vector<bool> usate(n, true);
    if (primoPasso && qualcuna)
        for (std::size_t k = 1; k <= n; ++k)
            usate[k - 1] = sismica(k);
    return usate;
}

checkdata::TListaCarichiSezione CarichiTraveCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                            const std::vector<bool>& usate, char16_t forma,
                                                            float etichetta, bool torsione,
                                                            const checkdata::TPrefCarichiTrave& p)
{
    checkdata::TListaCarichiSezione l;
    const bool traz = FormaSezione(forma) == TFormaSezione::Fondazione ? p.ConsideraSNtrazioneTraviFond : p.ConsideraSNtrazioneTraviElev;
    // Stops at the shorter of the two lists, so a row without a used-flag is left out.
    for (std::size_t k = 0; k < diag.size() && k < usate.size(); ++k) {
        if (!usate[k])
            continue;
        const auto& r = diag[k];
        // The solver's N is positive in tension.
        double N = r[PosN];
        // Clearing N keeps the case: its moments and shears are still checked, with no axial
        // force.
        if (N < 0 && !p.ConsideraSNcompressione)
            N = 0;
        // Written as a negation so that a NaN is cleared too when tension is not considered.
        if (!(N <= 0) && !traz)
            N = 0;
        checkdata::AggiungiCaricoSezione(l, etichetta, N, r[PosMa], p.ConsideraM12 ? r[PosMb] : 0.0, r[PosVa],
                                         r[PosVb], torsione ? r[PosT] : 0.0);
    }
    // After the sort a case's place no longer tells its combination, so an index into this list
    // must not be used as a combination number.
    checkdata::OrdinaCarichiSezione(l);
    return l;
}

// Unlike the beam's list this one is not sorted and no preference clears N: the cases stay in the
// order of the used combinations.
checkdata::TListaCarichiSezione CarichiColonnaCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                              const std::vector<bool>& usate, bool torsione)
{
    checkdata::TListaCarichiSezione l;
    for (std::size_t k = 0; k < diag.size() && k < usate.size(); ++k) {
        if (!usate[k])
            continue;
        const auto& r = diag[k];
        checkdata::AggiungiCaricoSezioneSegno(l, true, r[PosN], r[PosMa], r[PosMb], r[PosVa], r[PosVb],
                                              torsione ? r[PosT] : 0.0);
    }
    return l;
}

checkdata::TListaCarichiSezione CarichiSismiciCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                              const std::vector<bool>& sismiche, float etichetta)
{
    checkdata::TListaCarichiSezione l;
    // k numbers the combination, so its flag is at k and its forces at k - 1. With two rows and
    // only flag 2 set, the single case comes from row 1.
    for (std::size_t k = 1; k <= diag.size() && k < sismiche.size(); ++k) {
        if (!sismiche[k])
            continue;
        const auto& r = diag[k - 1];
        checkdata::AggiungiCaricoSezione(l, etichetta, r[PosN], r[PosMa], 0.0, r[PosVa], r[PosVb], 0.0);
    }
    return l;
}

checkdata::TCarichiSEZIONE CaricoGravitaPGA(const checkdata::TSollAsta& g, float etichetta)
{
    // The case is built through a one-entry list because the shared routine appends to a list; the
    // entry is returned by value, as the list ends here.
    checkdata::TListaCarichiSezione l;
    checkdata::AggiungiCaricoSezione(l, etichetta, g[PosN], g[PosMa], 0.0, g[PosVa], g[PosVb], g[PosT]);
    return l.front();
}

// Each list that is filled gets one entry per section, in the same order, so a position means the
// same section in all of them.
TCarichiPGA_CA CarichiSezioniPGA(const checkdata::TVetSezVerAste& m, const TOpzioniCarichiPGA& o)
{
    TCarichiPGA_CA out;
    bool elastiche = o.Elastiche;
    for (const auto& riga : m)
        for (const auto& z : riga) {
            if (z.DiagSluPga.empty())
                throw vantor::EMovra("Sezione di verifica senza combinazioni del passo di valutazione");
            // Worked out once per section and shared by the design and the elastic cases, so both
            // draw on the same combinations.
            const auto usate = CombinazioniUsatePGA(z.DiagSluPgaSism, z.DiagSluPga.size(), o.PrimoPasso);
            auto casi = [&](const checkdata::TVetSollAsta& d) {
                return o.Trave ? CarichiTraveCombinazioniPGA(d, usate, o.Forma, z.Xtot, o.Torsione, o.Pref)
                               : CarichiColonnaCombinazioniPGA(d, usate, o.Torsione);
            };
            // Pushed even when the section yields no case, which keeps the positions aligned.
            out.Progetto.push_back(casi(z.DiagSluPga));
            // The elastic forces follow the same combinations one by one.
            elastiche = elastiche && z.DiagSluPgaElas.size() == z.DiagSluPga.size();
            // Once one section lacks matching elastic rows the flag stays false, and later
            // sections add nothing here.
            if (elastiche)
                out.Taglio.push_back(casi(z.DiagSluPgaElas));
            // The seismic cases depend on the flags alone, not on the step being the first.
            if (o.Sismiche)
                out.Sismici.push_back(CarichiSismiciCombinazioniPGA(z.DiagSluPga, z.DiagSluPgaSism, z.Xtot));
            if (o.Gravita)
                out.Gravita.push_back({CaricoGravitaPGA(z.DiagSluPgag, z.Xtot)});
        }
    // Drops what earlier sections had already added: if the third of three fails the match, the
    // first two entries go as well. The shear list is thus complete or empty, never partial.
    if (!elastiche)
        out.Taglio.clear();
    return out;
}

bool AzioniElasticheElementoPGA(const nubrel::TInputMovra& m, const corlin::TPGA_PreferenzeCalcolo& p,
                                const checkdata::TListaElem& aste, bool camicia)
{
    // The members are read from entry 1, so a list with fewer than two entries holds none to judge
    // by.
    if (aste.Id.size() < 2)
        return false;
    const int g = aste.Id[1].Glob;
    // A global number outside 1 to the model's count answers false before the member is looked up.
    if (g < 1 || g > m.GestioneAste.getNumElemsGlob())
        return false;
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(g, piano, num, a);
    const bool conArmature = checkdata::EsistonoArmatureAsta(m, piano, num);
    const bool rinforzato = checkdata::ElementoRinforzatoPGA(p, a.IdFrp > 0, camicia);
    return checkdata::AzioniElastichePGA(p, rinforzato, conArmature);
}

TCarichiPGA_CA CarichiPassoPGA_CA(const nubrel::TInputMovra& modello, corlin::TPreparaDatiInviluppo& inv,
                                  corlin::TDatiCalcoloSEF& calc, const checkdata::TElemsAsteVerif& el,
                                  const checkdata::TListaElem& aste, bool camicia, corlin::TTipoVerifica tipo,
                                  double fattore, TOpzioniCarichiPGA o, checkdata::TVetSezVerAste& m)
{
    // Declared at function level so that the preferences read from file outlive the block that
    // reads them; the file is read only when the caller passes none.
    std::optional<corlin::TPGA_PreferenzeCalcolo> letta;
    if (!o.PreferenzePGA)
        letta = corlin::LeggiPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA"));
    // Overwrites whatever the caller set in Elastiche; `o` is a copy, so the caller's options stay
    // as they were.
    o.Elastiche = AzioniElasticheElementoPGA(modello, o.PreferenzePGA ? *o.PreferenzePGA : *letta, aste, camicia);
    corlin::TSpettro curva, curvaVerticale;
    // The curves are built only on demand, so a check kind that has no elastic curve is refused
    // only when elastic forces are wanted.
    if (o.Elastiche) {
        curva = CurvaElasticaStatoLimite(modello, tipo);
        curvaVerticale = CurvaElasticaVerticaleStatoLimite(modello, tipo);
    }
    // A column's cases are every corner of each seismic box (its N with
    // either sense of each moment); a span keeps the two senses.
    checkdata::RiempiCombinazioniSezioniPGA(inv, calc, el, tipo, o.Elastiche ? &curva : nullptr, fattore, m,
                                            o.Elastiche ? &curvaVerticale : nullptr, !o.Trave);
    // Must follow the filling above: a section still without combinations makes the gathering
    // throw.
    return CarichiSezioniPGA(m, o);
}

namespace {
// The positions here differ from the hazard rows of PGAMoltiplicatoreStatoLimite: SLV is 0 here
// and 3 there. SLO has a curve but no kind that selects it, so asking for it ends in the error.
corlin::TSpettro CurvaElasticaSito(const nubrel::TInputMovra& modello, corlin::TTipoVerifica tipo, bool verticale)
{
    // The site's curves come in the order SLV, SLD, SLC, SLO.
    std::size_t k = 0;
    if (tipo == corlin::TV_SLV)
        k = 0;
    else if (tipo == corlin::TV_SLD)
        k = 1;
    else if (tipo == 8)
        k = 2;
    else
        throw vantor::EMovra("Spettro elastico non disponibile per il tipo di verifica " + std::to_string(tipo));
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    modello.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, spettri, dm);
    corlin::TSpettro s;
    s.Periodi.reserve(401);
    s.Accelerazioni.reserve(401);
    // The period comes from the integer counter, not from repeated sums, so rounding does not
    // build up: i = 250 gives 2.5 s and i = 400 the last point, 4 s.
    for (int i = 0; i <= 400; ++i) {
        const double T = i * 0.01;
        s.Periodi.push_back(T);
        s.Accelerazioni.push_back(verticale ? spettri[k].SaVert(T) : spettri[k].Sa(T));
    }
    return s;
}
} // namespace

corlin::TSpettro CurvaElasticaStatoLimite(const nubrel::TInputMovra& modello, corlin::TTipoVerifica tipo)
{
    return CurvaElasticaSito(modello, tipo, false);
}

corlin::TSpettro CurvaElasticaVerticaleStatoLimite(const nubrel::TInputMovra& modello, corlin::TTipoVerifica tipo)
{
    return CurvaElasticaSito(modello, tipo, true);
}

} // namespace checks
