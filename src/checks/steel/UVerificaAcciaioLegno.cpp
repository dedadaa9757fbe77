#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/frames/UVerificatoriCA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

// ---------------------------------------------------------------------------
// Check kinds and titles.

std::vector<int> TipiVerificaAsta(const TOpzioniTipiVerificaAsta& o, const checkdata::TCampataColonnaVerSle& sle)
{
    std::vector<int> t{o.StatoLimite};
    if (o.Valutazione)
        return t;
    const bool codiceNtc = o.Normativa == vantor::TNormativa::DM2008 || o.Normativa == vantor::TNormativa::DM2018;
    const bool classeAlta = o.ClasseUso >= 3;
    if (codiceNtc && o.SldResistenza && (!(o.Colonna && o.Acciaio) || classeAlta))
        t.push_back(1);
    // A span's deflection flags ask for the same combinations as its
    // strength flags; a column has no deflection check.
    const bool rara = sle.Rt || (!o.Colonna && sle.Rd);
    const bool frequente = sle.Ft || (!o.Colonna && sle.Fd);
    const bool quasiPerm = sle.Qt || (!o.Colonna && sle.Qd);
    if (rara)
        t.push_back(2);
    if (frequente)
        t.push_back(3);
    if (quasiPerm)
        t.push_back(4);
    return t;
}

void CombinazioniSismicheConSegni(const std::vector<checkdata::TAzioneBase>& azioni,
                                  std::vector<checkdata::TCombinazioneAsta>& comb, const std::vector<bool>& modali)
{
    // The senses of a box first (S + |E| as the table writes the terms, then
    // S - |E|), then its other corners.
    std::vector<uint8_t> angoli{8, 1};
    for (int m : checkdata::AltriAngoliScatola({false, false, false}))
        angoli.push_back(static_cast<uint8_t>(m + 1));
    std::vector<checkdata::TCombinazioneAsta> out;
    auto aggiungi = [&](checkdata::TCombinazioneAsta v) {
        v.Numero = static_cast<int16_t>(std::min<std::size_t>(out.size() + 1, 32767));
        out.push_back(std::move(v));
        if (out.size() > static_cast<std::size_t>(quarnet::MaxCombinazioni))
            throw vantor::EMovra("Troppe combinazioni di carico per la verifica dell'asta (oltre " +
                                 std::to_string(quarnet::MaxCombinazioni) +
                                 " con i segni e gli angoli delle azioni sismiche)");
    };
    for (const auto& c : comb) {
        std::vector<std::size_t> sismiche;
        uint64_t moduli = 0;
        for (std::size_t a = 0; a < azioni.size() && a < c.Coeff.size(); ++a) {
            if (!azioni[a].Sismica || c.Coeff[a] == 0.0f)
                continue;
            if (a < modali.size() && modali[a])
                moduli |= uint64_t{1} << a;
            else
                sismiche.push_back(a);
        }
        if (sismiche.size() > 8)
            throw vantor::EMovra("Combinazione \"" + c.Nome + "\" con troppe condizioni sismiche (" +
                                 std::to_string(sismiche.size()) + ")");
        const std::size_t n = std::size_t{1} << sismiche.size();
        for (std::size_t mask = 0; mask < n; ++mask) {
            auto v = c;
            for (std::size_t k = 0; k < sismiche.size(); ++k)
                if (mask & (std::size_t{1} << k))
                    v.Coeff[sismiche[k]] = -v.Coeff[sismiche[k]];
            if (moduli == 0) {
                aggiungi(v);
                continue;
            }
            for (std::size_t a = 0; a < v.Coeff.size(); ++a)
                if (moduli >> a & 1)
                    v.Coeff[a] = std::abs(v.Coeff[a]);
            v.Moduli = moduli;
            for (uint8_t k : angoli) {
                v.Angolo = k;
                aggiungi(v);
            }
        }
    }
    comb = std::move(out);
}

namespace {

bool CombinazioneConSisma(const std::vector<checkdata::TAzioneBase>& azioni, const checkdata::TCombinazioneAsta& c)
{
    for (std::size_t a = 0; a < azioni.size() && a < c.Coeff.size(); ++a)
        if (azioni[a].Sismica && c.Coeff[a] != 0.0f)
            return true;
    return false;
}

} // namespace

void ScalaCombinazioniSismicheAsta(const std::vector<checkdata::TAzioneBase>& azioni,
                                   std::vector<checkdata::TCombinazioneAsta>& comb, double fattore)
{
    if (!(fattore >= 0) || !std::isfinite(fattore))
        throw vantor::ERangeError("moltiplicatore dell'azione sismica non valido");
    for (auto& c : comb)
        for (std::size_t a = 0; a < azioni.size() && a < c.Coeff.size(); ++a)
            if (azioni[a].Sismica)
                c.Coeff[a] = static_cast<float>(c.Coeff[a] * fattore);
}

void SoloCombinazioniSismicheAsta(const std::vector<checkdata::TAzioneBase>& azioni,
                                  std::vector<checkdata::TCombinazioneAsta>& comb)
{
    std::vector<checkdata::TCombinazioneAsta> sismiche;
    for (const auto& c : comb)
        if (CombinazioneConSisma(azioni, c))
            sismiche.push_back(c);
    if (!sismiche.empty())
        comb = std::move(sismiche);
}

double MoltiplicatoreCapacitaAsta(double lamda, double passo, const TEsitoMoltiplicatoreAsta& aLamda,
                                  const std::function<TEsitoMoltiplicatoreAsta(double)>& esito)
{
    if (!(lamda >= 0) || !(passo > 0) || !std::isfinite(lamda) || !std::isfinite(passo))
        throw vantor::ERangeError("moltiplicatore o passo dell'azione sismica non validi");
    if (aLamda.Superata)
        return lamda;
    double l1 = lamda;
    TEsitoMoltiplicatoreAsta e1 = aLamda;
    // The steps of the run are multiples of its step: the held multiplier
    // below is found on that grid.
    while (true) {
        if (l1 <= 0)
            return 0.0;
        const double l0 = std::max(0.0, l1 - passo);
        const TEsitoMoltiplicatoreAsta e0 = esito(l0);
        if (!e0.Superata) {
            l1 = l0;
            e1 = e0;
            continue;
        }
        if (e1.Rapporto > 1 && e0.Rapporto < 1 && e1.Rapporto > e0.Rapporto)
            return std::clamp(l0 + (l1 - l0) * (1 - e0.Rapporto) / (e1.Rapporto - e0.Rapporto), l0, l1);
        return l0;
    }
}

uint8_t TipiFallimentoAcciaio(const quarnet::TPontar_Output& o)
{
    if (o.Superata())
        return 0;
    const float taglio = o.Get<float>(quarnet::TPontar_OffsetOutput::RapportoTaglio);
    uint8_t m = 0;
    const uint8_t codice = o.CodiceErrore();
    if ((o.RapportoResistenza() > 1 && !(taglio > 1)) || o.RapportoStabilita() > 1 ||
        codice == quarnet::PontarClasse4 || codice == quarnet::PontarSnellezza)
        m |= 1u;
    if (taglio > 1)
        m |= 2u;
    return m != 0 ? m : uint8_t{1};
}

uint8_t TipiFallimentoLegno(const quarnet::TQORVA_Result_Verifiche& o)
{
    if (o.Superata())
        return 0;
    using O = quarnet::TQORVA_OffsetOutput;
    uint8_t m = 0;
    if (o.Get<float>(O::RapportoFlessione) > 1 || o.Get<float>(O::RapportoStabilita) > 1)
        m |= 1u;
    if (o.Get<float>(O::RapportoTaglio) > 1)
        m |= 2u;
    return m != 0 ? m : uint8_t{1};
}

std::array<float, checkdata::MaxColonneForze> FrecceRelativeCampata(corlin::TDatiCalcoloSEF& calc,
                                                                    const checkdata::TElemsAsteVerif& el,
                                                                    const std::vector<checkdata::TAzioneBase>& azioni)
{
    const auto& sef = *calc.GetPSefInput();
    const std::size_t nA = std::min<std::size_t>(azioni.size(), checkdata::MaxColonneForze);
    if (el.Num < 1 || el.IndSef.size() < static_cast<std::size_t>(el.Num) ||
        el.LuciSef.size() < static_cast<std::size_t>(el.Num) || el.AstaNonInv.size() < static_cast<std::size_t>(el.Num))
        throw vantor::ERangeError("catena di aste vuota o incoerente");
    // Stations along the chain: position (cm) and, per condition, uz (cm).
    std::vector<double> pos;
    std::vector<std::vector<double>> uz(nA);
    double inizio = 0;
    for (int m = 0; m < el.Num; ++m) {
        const int asta = el.IndSef[static_cast<std::size_t>(m)];
        if (asta < 1 || asta > sef.NumAste || static_cast<std::size_t>(asta) >= sef.Aste.size())
            vantor::LanciaRangeError(asta, 1, sef.NumAste);
        const int n = std::clamp<int>(sef.Aste[static_cast<std::size_t>(asta)].Suddivisioni, 1, 19);
        const double L = el.LuciSef[static_cast<std::size_t>(m)];
        const bool diritta = el.AstaNonInv[static_cast<std::size_t>(m)] != 0;
        std::vector<corlin::TDefoConciAsta> d(nA);
        for (std::size_t a = 0; a < nA; ++a)
            d[a] = calc.GetDefoAsta(asta, static_cast<int>(a) + 1, corlin::TTipoVerifica(0));
        for (int k = 0; k <= n; ++k) {
            // Stations run from the member's first node.
            const int kk = diritta ? k : n - k;
            pos.push_back(inizio + L * k / n);
            for (std::size_t a = 0; a < nA; ++a)
                uz[a].push_back(d[a][static_cast<std::size_t>(kk)][2]);
        }
        inizio += L;
    }
    const std::size_t nS = pos.size();
    const double lung = pos.back() - pos.front();
    std::vector<std::vector<double>> rel(nA, std::vector<double>(nS, 0.0));
    for (std::size_t a = 0; a < nA; ++a)
        for (std::size_t s = 0; s < nS; ++s) {
            const double t = lung > 0 ? (pos[s] - pos.front()) / lung : 0.0;
            rel[a][s] = uz[a][s] - (uz[a].front() + t * (uz[a].back() - uz[a].front()));
        }
    std::size_t sMax = 0;
    double vMax = -1;
    for (std::size_t s = 0; s < nS; ++s) {
        double v = 0;
        for (std::size_t a = 0; a < nA; ++a)
            if (!azioni[a].Sismica)
                v += rel[a][s];
        if (std::abs(v) > vMax)
            vMax = std::abs(v), sMax = s;
    }
    std::array<float, checkdata::MaxColonneForze> out{};
    for (std::size_t a = 0; a < nA; ++a)
        out[a] = azioni[a].Sismica ? 0.0f : static_cast<float>(100.0 * rel[a][sMax]);
    return out;
}

std::string TitoloColonnaAcciaio(int filo, const std::string& piano) { return "Colonna " + std::to_string(filo) + piano; }
std::string TitoloColonnaLegno(int nodoTesta, const std::string& piano)
{
    return "Colonna " + std::to_string(nodoTesta) + " " + piano;
}
std::string TitoloCampataAcciaio(int ni, int nf, const std::string& piano)
{
    return "Campata " + std::to_string(ni) + "-" + std::to_string(nf) + piano;
}
std::string TitoloCampataLegno(int ni, int nf, const std::string& piano)
{
    return "Campata " + std::to_string(ni) + "-" + std::to_string(nf) + " " + piano;
}

namespace {

// These checkers work at the limit states (and at those of a seismic
// assessment); an assessment whose preferences leave the material out does
// not check its members.
void RichiediStatiLimiteAcciaioLegno(const TRisorseVerifica& r, const checkdata::TDatiModelloVerifiche& dm,
                                     const char* membrature, bool acciaio)
{
    const bool statoValutazione =
        dm.ValutazionePGA && (r.InviluppoBase == corlin::TV_SLC || r.InviluppoBase == corlin::TV_SLD);
    if (r.InviluppoBase != corlin::TV_SLV && !statoValutazione)
        throw vantor::EMovra(std::string("Verifica alle tensioni ammissibili delle membrature ") + membrature +
                             " non disponibile");
    if (dm.ValutazionePGA) {
        const auto& p = r.PreferenzePGA();
        if ((acciaio ? p.VerificaAsteAcciaio : p.VerificaAsteLegno) == 0)
            throw ENonRichiesta(std::string("Membrature ") + membrature +
                                " escluse dalle preferenze della valutazione sismica");
    }
}

// The capacity record of the limit state in hand.
template <class R>
checkdata::TPGALamda& CapacitaStatoLimiteAL(R& rec, uint8_t stato)
{
    return stato == corlin::TV_SLC ? rec.PGALamda_Slc : stato == corlin::TV_SLD ? rec.PGALamda_SldRes
                                                                                : rec.PGALamda_Slv;
}

// At a step of the assessment whose preferences skip the elements whose
// capacity is found: a member whose capacity at the limit state is known
// failed there at a lower action, and fails again.
template <class R>
bool CapacitaGiaTrovataAL(const TRisorseVerifica& r, R& rec, uint8_t stato)
{
    if (!r.PassoPGA || !CapacitaStatoLimiteAL(rec, stato).Trovata())
        return false;
    return r.PreferenzePGA().SaltaElementiTrovati != 0;
}

// A member that failed at a step: its capacity PGA of the limit state, kept
// at its least over the steps, under the kinds it failed by.
void AbbassaCapacitaAL(const TRisorseVerifica& r, uint8_t stato, uint8_t tipi, double lamdaCapacita,
                       checkdata::TPGALamda& l)
{
    const double pga = PGAMoltiplicatoreStatoLimite(r.Modello, stato, lamdaCapacita);
    checkdata::TPGALamda copia = l;
    checkdata::AggiornaPGALamda({}, stato, tipi, pga, copia);
    l = copia;
}

std::string NomePianoAcciaioLegno(const nubrel::TInputMovra& m, int piano)
{
    if (piano < 0 || piano > nubrel::MaxPiani)
        vantor::LanciaRangeError(piano, 0, nubrel::MaxPiani);
    return m.DatiGenModello.getNomePiano(piano);
}

template <class B>
B& BloccoStatoLimiteAL(checkdata::TTreBlocchi<B>& t, uint8_t stato)
{
    return stato == 8 ? t.Slc : stato == 0 ? t.Slu : t.Sld;
}

// The chain's sections, forces, actions and combinations: every load
// condition of the solver is a base action, the storey's combination
// tables of the element group (1 steel, 2 timber) combine them.
struct TCatenaAcciaioLegno {
    checkdata::TElemsAsteVerif El;
    checkdata::TDatiVerificaAsta D;
    // The combinations at the site's action (multiplier 1): a step of the
    // assessment checks D.Comb, these with the seismic terms scaled.
    std::vector<checkdata::TCombinazioneAsta> CombSito;
};

// The chain's combinations at the seismic multiplier `lamda`.
void MoltiplicatoreCatenaAL(TCatenaAcciaioLegno& k, double lamda)
{
    k.D.Comb = k.CombSito;
    if (lamda != 1.0)
        ScalaCombinazioniSismicheAsta(k.D.Azioni, k.D.Comb, lamda);
}

void PreparaCatenaAcciaioLegno(TRisorseVerifica& r, const checkdata::TDatiModelloVerifiche& dm, int piano, int gruppo,
                               const std::vector<int>& tipi, const std::string& titolo, bool campata,
                               TCatenaAcciaioLegno& k)
{
    auto& calc = r.Calcolo();
    const auto& sef = *calc.GetPSefInput();
    if (k.El.Num < 1)
        throw vantor::EMovra(titolo + ": nessuna asta di calcolo");
    auto& d = k.D;
    d.Titolo = titolo;
    d.Sef = &sef;
    d.El = &k.El;
    d.Modello = &r.Modello;
    d.Azioni = checkdata::PreparaAzioniBaseVerificaAsta(r.Modello, piano, gruppo, tipi);
    const int nAzioni = static_cast<int>(d.Azioni.size());
    if (nAzioni < 1 || nAzioni > sef.NumAzioni())
        throw vantor::EMovra(titolo + ": le condizioni di carico del modello non sono quelle del calcolo (" +
                             std::to_string(nAzioni) + " contro " + std::to_string(sef.NumAzioni()) + ")");
    checkdata::TVetComb tabelle(piano);
    checkdata::PreparaCombinazioniVerificaAsta(r.Modello.DatiGenModello, piano, gruppo, tabelle, tipi, dm.Normativa,
                                               dm.ValutazionePGA, d.Azioni, d.Comb);
    if (d.Comb.empty())
        throw vantor::EMovra(titolo + ": nessuna combinazione di carico da verificare");
    if (r.PassoPGA && r.PrimoPassoPGA)
        SoloCombinazioniSismicheAsta(d.Azioni, d.Comb);
    // A seismic condition solved by modes holds the magnitudes of its
    // response (the forces below are the ultimate kind's).
    std::vector<bool> modali(d.Azioni.size(), false);
    for (std::size_t a = 0; a < d.Azioni.size(); ++a)
        modali[a] = d.Azioni[a].Sismica && calc.CondizioneSpettrale(static_cast<int>(a) + 1, corlin::TTipoVerifica(0));
    try {
        CombinazioniSismicheConSegni(d.Azioni, d.Comb, modali);
    } catch (const vantor::EMovra& e) {
        throw vantor::EMovra(titolo + ": " + e.what());
    }
    k.CombSito = d.Comb;
    MoltiplicatoreCatenaAL(k, r.MoltiplicatoreSismico);
    d.NumColonne = nAzioni;
    d.Forze = checkdata::ForzeAzioniCalcolo(calc, nAzioni, 0);
    // A span's deflection is measured from the chord of its ends; a column
    // has no deflection check.
    if (campata)
        d.Spostamenti = FrecceRelativeCampata(calc, k.El, d.Azioni);
    d.Stab = checkdata::DatiStabilitaAsta(false, false, 0, 0);
    // The effective lengths are the chain's: a sway column asks the user
    // for longer ones in the preferences of the buckling analysis.
    d.BetaY = d.BetaZ = 1.0;
}

const vantor2::TSezione& SezioneAcciaioLegno(const nubrel::TInputMovra& m, int tipologia, uint8_t materiale,
                                             const std::string& titolo)
{
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(titolo + ": tipologia di sezione " + std::to_string(tipologia) + " inesistente");
    const auto& s = m.EditorTipologie.Tipologia(tipologia);
    if (s.TipoMateriale != materiale)
        throw vantor::EMovra(titolo + ": la tipologia " + std::to_string(tipologia) + " non è di " +
                             (materiale == checkdata::MatAcciaio ? "acciaio" : "legno"));
    if (s.NumMateriale < 1 || s.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(titolo + ": la tipologia " + std::to_string(tipologia) + " non indica il materiale");
    return s;
}

// The capacity-design values of the checked steel beams at each node
// (storey, fixed line) of their ends, as the span records of the run hold
// them; read once for all the columns and again when the spans change.
struct TTraviAcciaioNodi {
    std::string Chiave;
    std::map<std::pair<int, int>, std::vector<checkdata::TGerarchiaTraveAcciaio>> PerNodo;
};

std::shared_ptr<const TTraviAcciaioNodi> LeggiTraviAcciaioNodi()
{
    static std::mutex m;
    static std::shared_ptr<const TTraviAcciaioNodi> corrente;
    const auto percorso = checkdata::NomeFileLavoro(".Campate");
    std::lock_guard<std::mutex> lk(m);
    const std::string chiave = checkdata::ChiaveContenutoRecord(percorso);
    if (corrente && corrente->Chiave == chiave)
        return corrente;
    auto a = std::make_shared<TTraviAcciaioNodi>();
    a->Chiave = chiave;
    // A model without spans has no beams to give a column its Ω.
    std::error_code ec;
    if (!std::filesystem::exists(percorso, ec)) {
        corrente = std::move(a);
        return corrente;
    }
    checkdata::TAperturaAutomatica aperto(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t k = 0; k < n; ++k) {
        if (checkdata::FileCampate().PosizioneLettura(k) == 0)
            continue;
        c->FileRead(k);
        if (c->Mater != checkdata::MatAcciaio || c->eFondazione() || !c->Mat_ME.Slu.Eseguita)
            continue;
        const auto& o = c->Mat_ME.Slu.Output;
        using O = quarnet::TPontar_OffsetOutput;
        const checkdata::TGerarchiaTraveAcciaio t{
            o.GetBoolean(O::Gerarchia),
            {o.Get<float>(O::GerarchiaValori), o.Get<float>(O::GerarchiaValori + 4),
             o.Get<float>(O::GerarchiaValori + 8)}};
        a->PerNodo[{c->PNi, c->Ni}].push_back(t);
        if (c->PNf != c->PNi || c->Nf != c->Ni)
            a->PerNodo[{c->PNf, c->Nf}].push_back(t);
    }
    corrente = std::move(a);
    return corrente;
}

} // namespace

std::vector<checkdata::TGerarchiaTraveAcciaio> TraviAcciaioNodiColonna(const checkdata::TColonna& c)
{
    const auto a = LeggiTraviAcciaioNodi();
    std::vector<checkdata::TGerarchiaTraveAcciaio> r;
    for (const std::pair<int, int> nodo : {std::pair<int, int>{c.PNt, c.Nt}, std::pair<int, int>{c.PNp, c.Np}})
        if (const auto it = a->PerNodo.find(nodo); it != a->PerNodo.end())
            r.insert(r.end(), it->second.begin(), it->second.end());
    return r;
}

namespace {

// `colonna`: the column's record, whose frame's beams give its capacity
// design; none for a span.
checkdata::TDatiVerificaAcciaio DatiAcciaioAL(const nubrel::TInputMovra& m, const checkdata::TDatiModelloVerifiche& dm,
                                            const vantor2::TSezione& s, const checkdata::TColonna* colonna,
                                            const checkdata::TCampataColonnaVerSle& sle)
{
    checkdata::TDatiVerificaAcciaio a;
    a.CodiceNorma = dm.Normativa;
    a.MetodoVerifica = dm.MetodoVerifica != 0;
    a.Acciaio = AcciaioCarpenteriaValutazione(m, s.NumMateriale);
    const auto& p = checkdata::PreferenzeVerifiche().Slu;
    a.VerResEla = colonna ? static_cast<bool>(p.PilasMe.Ver_Res_Ela) : static_cast<bool>(p.TraveMe.Ver_Res_Ela);
    a.UsaEC3_6_41 = colonna ? static_cast<bool>(p.PilasMe.UsaEC3_6_41) : static_cast<bool>(p.TraveMe.UsaEC3_6_41);
    checkdata::TDatiGeneraliAcciaioIn g;
    g.Colonna = colonna != nullptr;
    g.Materiale = {a.Acciaio.fy, a.Acciaio.fu, a.Acciaio.E};
    g.CodiceNorma = dm.Normativa;
    // The frame's ductility class as the general data keep it: a
    // dissipative frame's beams get their capacity-design checks, its
    // columns the forces that the beams' overstrength amplifies.
    g.CodiceDuttilita = m.DatiGenModello.getCodiceDuttilita();
    g.Valutazione = dm.ValutazionePGA;
    a.DatiGen = checkdata::DatiGeneraliAcciaio(g, p.TraveMe, p.PilasMe, sle);
    // The beams are checked in the phase before the columns: their records
    // hold Ω and γov. A column without them is reported as not designed
    // by the check, never passed.
    if (colonna && a.DatiGen.Gerarchia) {
        g.TraviNodo = TraviAcciaioNodiColonna(*colonna);
        a.DatiGen = checkdata::DatiGeneraliAcciaio(g, p.TraveMe, p.PilasMe, sle);
    }
    // A compressed column is always checked for buckling with its moments:
    // without it a column beyond its buckling load would pass.
    if (colonna)
        a.DatiGen.Ver_Stab_Pres_Fles = true;
    return a;
}

checkdata::TDatiVerificaLegno DatiLegnoAL(const nubrel::TInputMovra& m, const checkdata::TDatiModelloVerifiche& dm,
                                        const vantor2::TSezione& s)
{
    checkdata::TDatiVerificaLegno l;
    l.CodiceNorma = dm.Normativa;
    l.Legno = LegnoValutazione(m, s.NumMateriale);
    return l;
}

// The governing ratios of the checks that a stronger action loads more:
// section resistance (shear within it) and stability for steel; bending,
// shear and stability for timber.
double RapportoAcciaioAL(const quarnet::TPontar_Output& o)
{
    return std::max(o.RapportoResistenza(), o.RapportoStabilita());
}
double RapportoLegnoAL(const quarnet::TQORVA_Result_Verifiche& o)
{
    using O = quarnet::TQORVA_OffsetOutput;
    return std::max({o.Get<float>(O::RapportoFlessione), o.Get<float>(O::RapportoTaglio),
                     o.Get<float>(O::RapportoStabilita)});
}

// Runs the steel check of the chain's present combinations into a block.
void VerificaAcciaioBloccoAL(TCatenaAcciaioLegno& k, const checkdata::TDatiVerificaAcciaio& a,
                             checkdata::TCampataColonnaMeSlu& b, quarnet::TPontar_BClasse& cl)
{
    checkdata::PreparaVerificaAstaAcciaio(k.D, a, cl, b.Geom, b.Az);
    b.Eseguita = true;
    b.Input = cl.Get_I();
    cl.DelmorALL(true);
    b.Output = cl.GetOutput();
}

void VerificaLegnoBloccoAL(TCatenaAcciaioLegno& k, const checkdata::TDatiVerificaLegno& l, bool colonna, bool mensola,
                           checkdata::TCampataColonnaLeSlu& b, quarnet::TQORVA_Cl& cl)
{
    checkdata::PreparaVerificaAstaLegno(k.D, l, cl, b.Inp_Geom, b.Inp_Az);
    // A cantilever span buckles laterally over its own lengths (EN 1995-1-1
    // Table 6.1).
    auto g = cl.GetDatiGEN();
    g.Mensola = mensola;
    cl.SetDatiGEN(g);
    b.Eseguita = true;
    b.Inp_MatLegno = cl.GetMatLegno();
    quarnet::TQORVA_Result_Verifiche out;
    cl.Design_TIMBER(true, true, out, true, true, true);
    // The outcome code names the failed check for the log.
    out.SetEsito(CodiceEsitoLegno(out, colonna));
    b.Risultati = out;
}

// A member that failed at a step of the assessment: the capacity
// multiplier found by checking it again at the lower steps (`esito`), then
// the chain's combinations put back at the step's.
void CapacitaMembraturaAL(TRisorseVerifica& r, TCatenaAcciaioLegno& k, uint8_t stato, uint8_t tipi, double rapporto,
                          const std::function<TEsitoMoltiplicatoreAsta(double)>& esito, checkdata::TPGALamda& capacita)
{
    const double lamda = MoltiplicatoreCapacitaAsta(r.MoltiplicatoreSismico, corlin::TDatiCalcoloPGA::PassoLambda,
                                                    {false, rapporto}, esito);
    MoltiplicatoreCatenaAL(k, r.MoltiplicatoreSismico);
    AbbassaCapacitaAL(r, stato, tipi, lamda, capacita);
}

// Runs the steel check of a prepared chain into the block of the limit
// state: true when no check failed. At a step of the assessment a failed
// member lowers its capacity record of the limit state.
bool EseguiAcciaioAL(TRisorseVerifica& r, TCatenaAcciaioLegno& k, const checkdata::TDatiVerificaAcciaio& a,
                     uint8_t stato, checkdata::TCampata_MatAcciaioCarp& blocchi, checkdata::TPGALamda& capacita)
{
    quarnet::TPontar_BClasse cl(1);
    auto& b = BloccoStatoLimiteAL(blocchi, stato);
    VerificaAcciaioBloccoAL(k, a, b, cl);
    // The collapse-prevention block keeps the report data of an earlier run.
    if (stato != 8)
        b.Range = cl.GetOVRUM();
    const bool ok = b.Output.NumVerificheFallite() == 0;
    if (!ok && r.PassoPGA) {
        auto prova = std::make_unique<checkdata::TCampataColonnaMeSlu>();
        CapacitaMembraturaAL(r, k, stato, TipiFallimentoAcciaio(b.Output), RapportoAcciaioAL(b.Output),
                             [&](double lamda) {
                                 MoltiplicatoreCatenaAL(k, lamda);
                                 quarnet::TPontar_BClasse c(1);
                                 VerificaAcciaioBloccoAL(k, a, *prova, c);
                                 return TEsitoMoltiplicatoreAsta{prova->Output.Superata(),
                                                                 RapportoAcciaioAL(prova->Output)};
                             },
                             capacita);
    }
    return ok;
}

bool EseguiLegnoAL(TRisorseVerifica& r, TCatenaAcciaioLegno& k, const checkdata::TDatiVerificaLegno& l, uint8_t stato,
                   bool colonna, bool mensola, checkdata::TCampata_MatLegno& blocchi, checkdata::TPGALamda& capacita)
{
    quarnet::TQORVA_Cl cl(1);
    auto& b = BloccoStatoLimiteAL(blocchi, stato);
    VerificaLegnoBloccoAL(k, l, colonna, mensola, b, cl);
    if (stato != 8)
        b.Range = cl.GetOVRUM();
    const bool ok = b.Risultati.Superata();
    if (!ok && r.PassoPGA) {
        auto prova = std::make_unique<checkdata::TCampataColonnaLeSlu>();
        CapacitaMembraturaAL(r, k, stato, TipiFallimentoLegno(b.Risultati), RapportoLegnoAL(b.Risultati),
                             [&](double lamda) {
                                 MoltiplicatoreCatenaAL(k, lamda);
                                 quarnet::TQORVA_Cl c(1);
                                 VerificaLegnoBloccoAL(k, l, colonna, mensola, *prova, c);
                                 return TEsitoMoltiplicatoreAsta{prova->Risultati.Superata(),
                                                                 RapportoLegnoAL(prova->Risultati)};
                             },
                             capacita);
    }
    return ok;
}

// The record's outcome: at a step of the assessment the limit state's own
// (the blocks of the others are an earlier step's), else every block's.
uint8_t EsitoPassoAL(const TRisorseVerifica& r, bool ok, bool blocchi)
{
    return (r.PassoPGA ? ok : blocchi) ? checkdata::EV_OK : checkdata::EV_KO;
}

TOpzioniTipiVerificaAsta OpzioniTipiAL(const checkdata::TDatiModelloVerifiche& dm, uint8_t stato, bool colonna,
                                                bool acciaio)
{
    TOpzioniTipiVerificaAsta o;
    o.Colonna = colonna;
    o.Acciaio = acciaio;
    o.StatoLimite = stato;
    o.Normativa = dm.Normativa;
    o.ClasseUso = dm.ClasseUso;
    o.SldResistenza = static_cast<bool>(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza);
    o.Valutazione = dm.ValutazionePGA;
    return o;
}

} // namespace

// ---------------------------------------------------------------------------
// The materials of an existing building.

namespace {

// The partial factor the chosen code's table gives a timber (NTC 2018 Tab.
// 4.4.III, as the 2008 code's; EN 1995-1-1 Tab. 2.3 under the Eurocodes).
double GammaMLegnoNorma(bool lamellare, vantor::TNormativa norma)
{
    if (norma == vantor::TNormativa::Eurocodici)
        return lamellare ? 1.25 : 1.30;
    return lamellare ? 1.45 : 1.50;
}

} // namespace

checkdata::TECSteel AcciaioCarpenteriaValutazione(const nubrel::TInputMovra& m, int n)
{
    checkdata::TECSteel a;
    checkdata::DefinisciAcciaioDaMateriale(m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n), n,
                                           a);
    const auto e = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, n);
    if (e.fm > 0 && MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioCarpenteria, n)) {
        // daN/cm² in the model, N/mm² in the check. A user's record: the
        // catalogue grade would give back the table's strengths.
        a.Grado = 0;
        a.fy = e.fm / e.FC / 10.0f;
        a.fu = std::max(a.fu, a.fy);
        a.GammaM0 = 1.0f;
    }
    return a;
}

checkdata::TMaterialeLegnoVerifica LegnoValutazione(const nubrel::TInputMovra& m, int n)
{
    checkdata::TMaterialeLegnoVerifica l;
    checkdata::DefinisciLegnoUnione(m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, n),
                                    m.EditorMateriali.ClassificazioneLegno(n), n, l);
    if (!MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Legno, n))
        return l;
    const auto e = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Legno, n);
    // One rule under either code: the factor a new member of this timber
    // takes under the chosen code (the record's own under the Italian ones,
    // the table's under Eurocode 5, which reads no other), never below that
    // table's. Timber breaks without a plastic branch in bending and in
    // tension along the grain as in shear and buckling, so every one of its
    // mechanisms takes it. Only compression along the grain crushes with
    // some ductility, and it keeps the factor too: no rule for existing
    // timber lowers it at the seismic combinations of the assessment (the
    // check takes 1 at an exceptional combination only). The record
    // carries both factors, so that the check applies them under every code.
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const double tabella = GammaMLegnoNorma(l.Lamellare, norma);
    const double nuovo = norma == vantor::TNormativa::Eurocodici || !(l.GammaM >= 1) ? tabella : l.GammaM;
    l.GammaM = static_cast<float>(std::max(nuovo, tabella));
    l.GammaMFragile = l.GammaM;
    if (e.fm > 0 && l.Profilo.fmk > 0) {
        const float k = e.fm / e.FC / 10.0f / l.Profilo.fmk;
        auto& p = l.Profilo;
        for (float* f : {&p.fmk, &p.ft0k, &p.ft90k, &p.fc0k, &p.fc90k, &p.fvk})
            *f *= k;
        // The profile is the tests' now, no longer the class's.
        l.Codice = 44;
    }
    return l;
}

TMaterialeEsistenteAsta MaterialeEsistenteAsta(const nubrel::TInputMovra& m, int tipologia)
{
    TMaterialeEsistenteAsta r;
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        return r;
    const auto& s = m.EditorTipologie.Tipologia(tipologia);
    const int n = s.NumMateriale;
    r.Acciaio = s.TipoMateriale == checkdata::MatAcciaio;
    const auto tipo = r.Acciaio ? vantor2::TTipoMateriale::AcciaioCarpenteria : vantor2::TTipoMateriale::Legno;
    if ((!r.Acciaio && s.TipoMateriale != checkdata::MatLegno) || !MaterialeFragileEsistente(m, tipo, n))
        return r;
    const auto e = m.EditorMateriali.MaterialeEsistente(tipo, n);
    r.Nome = m.EditorMateriali.getNomeMateriale(tipo, n);
    r.FC = e.FC;
    r.fm = e.fm;
    try {
        if (r.Acciaio) {
            const auto a = AcciaioCarpenteriaValutazione(m, n);
            r.fDuttile = a.fy * 10.0;
            r.GammaDuttile = checkdata::FattoreSicurezzaAcciaio(a.GammaM0);
            const auto& d = m.DatiGenModello.StrutturaDatiGenerali.Codici;
            quarnet::TPontar_BClasse c(1);
            c.SetTyNorma(checkdata::CodiceNormaAcciaio(d.Normativa, d.MetodoVerifica != 0));
            r.GammaFragile = c.GammaM1();
        } else {
            const auto l = LegnoValutazione(m, n);
            r.fDuttile = l.Profilo.fmk * 10.0;
            r.GammaDuttile = l.GammaM;
            r.GammaFragile = l.GammaMFragile >= 1 ? l.GammaMFragile : l.GammaM;
        }
    } catch (const vantor::EMovra&) {
        // A material the check refuses: its check says why; here only FC.
        r.fDuttile = 0;
    }
    r.Esistente = true;
    return r;
}

std::string DescrizioneMaterialeEsistenteAsta(const TMaterialeEsistenteAsta& e)
{
    if (!e.Esistente)
        return {};
    char b[400];
    const char* fragili = e.Acciaio ? "stabilità con γM1" : "taglio e stabilità con γM";
    if (e.fm > 0)
        std::snprintf(b, sizeof b,
                      "Materiale esistente %s: %s = %.0f daN/cm² (media delle prove), FC = %.2f; %s = %s/FC = %.0f "
                      "daN/cm² con %s = %.2f, %s = %.2f",
                      e.Nome.c_str(), e.Acciaio ? "fym" : "fm", e.fm, e.FC, e.Acciaio ? "fy" : "fm,d",
                      e.Acciaio ? "fym" : "fm", e.fDuttile, e.Acciaio ? "γM0" : "γM", e.GammaDuttile, fragili,
                      e.GammaFragile);
    else
        std::snprintf(b, sizeof b,
                      "Materiale esistente %s: FC = %.2f, resistenze inserite già divise per FC (%s = %.0f daN/cm² "
                      "con %s = %.2f, %s = %.2f)",
                      e.Nome.c_str(), e.FC, e.Acciaio ? "fy" : "fm,k", e.fDuttile, e.Acciaio ? "γM0" : "γM",
                      e.GammaDuttile, fragili, e.GammaFragile);
    return b;
}

// ---------------------------------------------------------------------------
// The checkers.

bool VerificaColonnaAcciaioModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    const auto& dm = r.DatiModello();
    RichiediStatiLimiteAcciaioLegno(r, dm, "in acciaio", true);
    const uint8_t stato = r.InviluppoBase;
    if (CapacitaGiaTrovataAL(r, c, stato))
        return false;
    const std::string titolo = TitoloColonnaAcciaio(c.Filo, NomePianoAcciaioLegno(r.Modello, c.Piano));
    const auto& s = SezioneAcciaioLegno(r.Modello, c.Tipologia, checkdata::MatAcciaio, titolo);
    auto k = std::make_unique<TCatenaAcciaioLegno>();
    const auto& sef = *r.Calcolo().GetPSefInput();
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, k->El);
    const auto tipi = TipiVerificaAsta(OpzioniTipiAL(dm, stato, true, true), c.VerSle);
    PreparaCatenaAcciaioLegno(r, dm, c.Piano, 1, tipi, titolo, false, *k);
    const auto a = DatiAcciaioAL(r.Modello, dm, s, &c, c.VerSle);
    const bool ok = EseguiAcciaioAL(r, *k, a, stato, c.Mat_ME.Blocchi, CapacitaStatoLimiteAL(c, stato));
    c.EsitoVerifica = EsitoPassoAL(r, ok, c.EsitoVerifiche(false, false));
    return ok;
}

bool VerificaColonnaLegnoModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    const auto& dm = r.DatiModello();
    RichiediStatiLimiteAcciaioLegno(r, dm, "in legno", false);
    const uint8_t stato = r.InviluppoBase;
    if (CapacitaGiaTrovataAL(r, c, stato))
        return false;
    const std::string titolo = TitoloColonnaLegno(c.Nt, NomePianoAcciaioLegno(r.Modello, c.Piano));
    const auto& s = SezioneAcciaioLegno(r.Modello, c.Tipologia, checkdata::MatLegno, titolo);
    auto k = std::make_unique<TCatenaAcciaioLegno>();
    const auto& sef = *r.Calcolo().GetPSefInput();
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, k->El);
    const auto tipi = TipiVerificaAsta(OpzioniTipiAL(dm, stato, true, false), c.VerSle);
    PreparaCatenaAcciaioLegno(r, dm, c.Piano, 2, tipi, titolo, false, *k);
    const auto l = DatiLegnoAL(r.Modello, dm, s);
    const bool ok = EseguiLegnoAL(r, *k, l, stato, true, false, c.Mat_LE, CapacitaStatoLimiteAL(c, stato));
    c.EsitoVerifica = EsitoPassoAL(r, ok, c.EsitoVerifiche(false, false));
    return ok;
}

bool VerificaCampataAcciaioModello(checkdata::TCampata& c, TRisorseVerifica& r)
{
    const auto& dm = r.DatiModello();
    RichiediStatiLimiteAcciaioLegno(r, dm, "in acciaio", true);
    const uint8_t stato = r.InviluppoBase;
    if (CapacitaGiaTrovataAL(r, c, stato))
        return false;
    const std::string titolo = TitoloCampataAcciaio(c.Ni, c.Nf, NomePianoAcciaioLegno(r.Modello, c.Piano));
    const auto& s = SezioneAcciaioLegno(r.Modello, c.Tipologia, checkdata::MatAcciaio, titolo);
    auto k = std::make_unique<TCatenaAcciaioLegno>();
    const auto& sef = *r.Calcolo().GetPSefInput();
    checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, k->El);
    const auto tipi = TipiVerificaAsta(OpzioniTipiAL(dm, stato, false, true), c.VerSle);
    PreparaCatenaAcciaioLegno(r, dm, c.Piano, 1, tipi, titolo, true, *k);
    auto a = DatiAcciaioAL(r.Modello, dm, s, nullptr, c.VerSle);
    a.DeFo = checkdata::DatiDeformabilitaAcciaio(false, checkdata::PreferenzeVerifiche().Slu.TraveMe, k->D.Spostamenti);
    const bool ok = EseguiAcciaioAL(r, *k, a, stato, c.Mat_ME, CapacitaStatoLimiteAL(c, stato));
    c.EsitoVerifica = EsitoPassoAL(r, ok, c.EsitoVerifiche(r.Modello, false));
    return ok;
}

bool VerificaCampataLegnoModello(checkdata::TCampata& c, TRisorseVerifica& r)
{
    const auto& dm = r.DatiModello();
    RichiediStatiLimiteAcciaioLegno(r, dm, "in legno", false);
    const uint8_t stato = r.InviluppoBase;
    if (CapacitaGiaTrovataAL(r, c, stato))
        return false;
    const std::string titolo = TitoloCampataLegno(c.Ni, c.Nf, NomePianoAcciaioLegno(r.Modello, c.Piano));
    const auto& s = SezioneAcciaioLegno(r.Modello, c.Tipologia, checkdata::MatLegno, titolo);
    auto k = std::make_unique<TCatenaAcciaioLegno>();
    const auto& sef = *r.Calcolo().GetPSefInput();
    checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, k->El);
    const auto tipi = TipiVerificaAsta(OpzioniTipiAL(dm, stato, false, false), c.VerSle);
    PreparaCatenaAcciaioLegno(r, dm, c.Piano, 2, tipi, titolo, true, *k);
    auto l = DatiLegnoAL(r.Modello, dm, s);
    l.DeFo = checkdata::DatiDeformabilitaLegno(checkdata::PreferenzeVerifiche().Slu.TraveLe, k->D.Spostamenti);
    const bool ok = EseguiLegnoAL(r, *k, l, stato, false, c.Mensola, c.Mat_LE, CapacitaStatoLimiteAL(c, stato));
    c.EsitoVerifica = EsitoPassoAL(r, ok, c.EsitoVerifiche(r.Modello, false));
    return ok;
}

void RegistraVerificatoriAcciaioLegno(TRegistroVerificatori& reg)
{
    reg.RegistraColonna(TTipoColonnaVerifica::Acciaio, VerificaColonnaAcciaioModello);
    reg.RegistraColonna(TTipoColonnaVerifica::Legno, VerificaColonnaLegnoModello);
    // A masonry column: compression with the reduction for slenderness and
    // eccentricity (NTC 2018 4.5.6.2); an error leaves it failed.
    reg.RegistraColonna(TTipoColonnaVerifica::Muratura, VerificaColonnaMuraturaModello);
    // Spans above the foundations: a steel or timber foundation beam is no
    // member of this check.
    reg.RegistraCampataElevazione(checkdata::MatAcciaio, VerificaCampataAcciaioModello);
    reg.RegistraCampataElevazione(checkdata::MatLegno, VerificaCampataLegnoModello);
}

// ---------------------------------------------------------------------------
// Outcome codes and messages.

int32_t CodiceEsitoLegno(const quarnet::TQORVA_Result_Verifiche& o, bool colonna)
{
    using O = quarnet::TQORVA_OffsetOutput;
    if (!o.Completata())
        return 25;
    if (o.Get<float>(O::RapportoFlessione) > 1)
        return 26;
    if (o.Get<float>(O::RapportoTaglio) > 1)
        return 5;
    if (o.Get<float>(O::RapportoStabilita) > 1)
        return colonna ? 8 : 10;
    if (o.Get<float>(O::RapportoDeformabilita) > 1)
        return 25;
    return 0;
}

std::string TestoEsitoMembraturaLegno(int codice)
{
    const std::string s = "Calcolazione sospesa!\r";
    switch (codice) {
    case 0: return "Verifica OK.";
    case 1:
    case 2: return s + "Elemento non verificato a tensoflessione";
    case 3:
    case 4: return s + "Elemento non verificato a pressoflessione";
    case 5: return s + "Elemento non verificato per taglio";
    case 6: return s + "Elemento non verificato per taglio-torsione";
    case 7: return s + "Elemento non verificato per torsione";
    case 8:
    case 9: return s + "Elemento non verificato alla instabilità";
    case 10:
    case 11: return s + "Elemento non verificato allo svergolamento";
    case 12: return s + "Elemento non verificato alla deformazione per combinazione di carico rara";
    case 13: return s + "Elemento non verificato alla deformazione per combinazione di carico frequente";
    case 14: return s + "Elemento non verificato alla deformazione per combinazione di carico quasi permanente";
    case 15: return s + "Elemento non verificato a presso-tenso-flessione (Momento intorno all'asse y locale)";
    case 16: return s + "La verifica Taglio-Torsione (Taglio parallelo all'asse y) non è soddisfatta!";
    case 17: return s + "La verifica Taglio-Torsione (Taglio parallelo all'asse z) non è soddisfatta!";
    case 18: return s + "Elemento non verificato a presso-tenso-flessione (Momento intorno all'asse z locale)";
    case 19: return s + "Elemento non verificato per taglio parallelo all'asse z";
    case 20: return s + "Elemento non verificato per taglio parallelo all'asse y";
    case 21: return s + "Elemento non verificato allo svergolamento (Momento intorno all'asse y locale)";
    case 22: return s + "Elemento non verificato allo svergolamento (Momento intorno all'asse z locale)";
    case 23: return s + "Elemento non verificato alla instabilità (Momento intorno all'asse y locale)";
    case 24: return s + "Elemento non verificato alla instabilità (Momento intorno all'asse z locale)";
    case 25: return s + "Verifica non soddisfatta";
    case 26: return s + "Verifica a presso-tenso-flessione non soddisfatta";
    default: return "";
    }
}

void VisualizzaErroriAcciaioLegno(uint8_t materiale, const checkdata::TCampata_MatAcciaioCarp& acciaio,
                                  const checkdata::TCampata_MatLegno& legno, TGiornaleVerifiche& g)
{
    if (materiale == checkdata::MatAcciaio) {
        for (const auto* b : {&acciaio.Slu, &acciaio.Slc, &acciaio.Sld})
            if (b->Eseguita && !b->Output.Superata())
                g.VisualizzaErrore(quarnet::Pontar_StringaErr(b->Output.CodiceErrore()), ColoreGiornaleErrore);
    } else if (materiale == checkdata::MatLegno) {
        for (const auto* b : {&legno.Slu, &legno.Slc, &legno.Sld})
            if (b->Eseguita && !b->Risultati.Superata()) {
                if (!b->Risultati.Completata()) {
                    g.VisualizzaErrore("Verifica del legno non eseguita: dati della sezione o del materiale mancanti",
                                       ColoreGiornaleErrore);
                    continue;
                }
                std::string t = TestoEsitoMembraturaLegno(b->Risultati.Esito());
                std::replace(t.begin(), t.end(), '\r', ' ');
                g.VisualizzaErrore(t.empty() ? "Verifica non soddisfatta" : t, ColoreGiornaleErrore);
            }
    }
}

// ---------------------------------------------------------------------------
// Masonry column.

namespace {

constexpr double PhiMuraturaVuoto = -1.0;
// Rows λ = 0, 5, 10, 15, 20; columns m = 0, 0.5, 1, 1.5, 2.
constexpr double TabPhiMuratura[5][5] = {
    {1.00, 0.74, 0.59, 0.44, 0.33},
    {0.97, 0.71, 0.55, 0.39, 0.27},
    {0.86, 0.61, 0.45, 0.27, 0.16},
    {0.69, 0.48, 0.32, 0.17, PhiMuraturaVuoto},
    {0.53, 0.36, 0.23, PhiMuraturaVuoto, PhiMuraturaVuoto},
};

} // namespace

double FattorePhiMuratura(double lambda, double m)
{
    if (!(lambda >= 0) || !(m >= 0))
        throw vantor::EMovra("Snellezza o eccentricità della muratura non valide");
    if (lambda > 20 + 1e-9)
        throw vantor::EMovra("Snellezza della muratura oltre 20: verifica non ammessa");
    if (m > 2 + 1e-9)
        throw vantor::EMovra("Eccentricità della muratura oltre il limite della tabella (m = 6e/t oltre 2)");
    const double x = std::min(lambda / 5.0, 4.0), y = std::min(m / 0.5, 4.0);
    const int i = std::min(static_cast<int>(x), 3), j = std::min(static_cast<int>(y), 3);
    const double fx = x - i, fy = y - j;
    // Only the corners the point leans on count: a point on a grid line of
    // the table does not need the cells beyond it.
    double v = 0;
    for (int di = 0; di <= 1; ++di)
        for (int dj = 0; dj <= 1; ++dj) {
            const double w = (di ? fx : 1 - fx) * (dj ? fy : 1 - fy);
            if (w <= 1e-12)
                continue;
            const double t = TabPhiMuratura[i + di][j + dj];
            if (t < 0)
                throw vantor::EMovra("Snellezza ed eccentricità della muratura fuori dalla tabella dei coefficienti "
                                     "di riduzione: verifica non ammessa");
            v += w * t;
        }
    return v;
}

TEsitoPilastroMuratura VerificaPilastroMuratura(const TDatiPilastroMuratura& d)
{
    if (!(d.B > 0) || !(d.T > 0) || !(d.H0 > 0))
        throw vantor::EMovra("Pilastro in muratura: dimensioni della sezione o altezza nulle");
    if (!(d.fk > 0) || !(d.GammaM >= 1))
        throw vantor::EMovra("Pilastro in muratura: resistenza o coefficiente parziale del materiale non validi");
    if (d.NEd < 0)
        throw vantor::EMovra("Pilastro in muratura teso: la muratura non ha resistenza a trazione");
    TEsitoPilastroMuratura e;
    e.Lambda = d.H0 / d.T;
    e.Ea = d.H0 / 200.0;
    e.E1 = std::abs(d.Es) + e.Ea;
    e.E2 = e.E1 / 2.0 + std::abs(d.Ev);
    const double eMax = 0.33 * d.T;
    if (e.E1 > eMax + 1e-9 || e.E2 > eMax + 1e-9)
        throw vantor::EMovra("Pilastro in muratura: eccentricità dei carichi oltre 0,33 volte lo spessore");
    e.M1 = 6 * e.E1 / d.T;
    e.M2 = 6 * e.E2 / d.T;
    e.Phi1 = FattorePhiMuratura(e.Lambda, e.M1);
    e.Phi2 = FattorePhiMuratura(e.Lambda, e.M2);
    e.fd = d.fk / d.GammaM;
    e.NRd = std::min(e.Phi1, e.Phi2) * e.fd * d.B * d.T;
    e.Rapporto = e.NRd > 0 ? d.NEd / e.NRd : 1e9;
    e.Superata = e.Rapporto <= 1;
    return e;
}

TRisultatoColonnaMuratura VerificaColonnaMuratura(double b, double h, double h0, double fk, double gammaM,
                                                  const std::vector<TCasoColonnaMuratura>& casi)
{
    TRisultatoColonnaMuratura out;
    bool primo = true;
    for (const auto& q : casi) {
        const double m1 = std::abs(q.M1), m2 = std::abs(q.M2);
        if (!std::isfinite(q.N) || !std::isfinite(m1) || !std::isfinite(m2))
            throw vantor::EMovra("Pilastro in muratura: sollecitazioni non valide");
        if (q.N == 0 && m1 == 0 && m2 == 0)
            continue;
        if (q.N <= 0)
            throw vantor::EMovra(q.N < 0 ? "Pilastro in muratura teso: la muratura non ha resistenza a trazione"
                                         : "Pilastro in muratura inflesso senza sforzo normale: verifica non ammessa");
        ++out.Casi;
        // Each plane with its own end moment (EN 1996-1-1 6.1.2.2): M1 bends
        // the plane of the side h, M2 the plane of the side b.
        for (int piano = 0; piano < 2; ++piano) {
            const double t = piano == 0 ? b : h;
            TDatiPilastroMuratura d;
            d.B = piano == 0 ? h : b;
            d.T = t;
            d.H0 = h0, d.fk = fk, d.GammaM = gammaM;
            d.NEd = q.N;
            d.Es = (piano == 0 ? m2 : m1) / q.N;
            const auto e = VerificaPilastroMuratura(d);
            if (primo || e.Rapporto > out.Peggiore.Rapporto) {
                out.Peggiore = e;
                out.NEd = q.N, out.Es = d.Es, out.T = t;
                primo = false;
            }
        }
    }
    if (out.Casi == 0)
        throw vantor::EMovra("Pilastro in muratura senza carichi: verifica non eseguita");
    out.Superata = out.Peggiore.Superata;
    return out;
}

bool VerificaColonnaMuraturaModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    c.Mat_Mur.Eseguita = false;
    const std::string chi = "Colonna in muratura del filo " + std::to_string(c.Filo);
    if (checkdata::ValutazionePGAModello(r.Modello))
        throw ENonVerificabile(chi + ": verifica non prevista nella valutazione sismica");
    const auto& m = r.Modello;
    if (c.Tipologia < 1 || c.Tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(chi + ": tipologia della sezione assente");
    const auto& t = m.EditorTipologie.Tipologia(c.Tipologia);
    if (vantor2::FormaTipologia(t.Forma) != vantor2::TFormaTipologia::Rettangolare)
        throw vantor::EMovra(chi + ": sezione non rettangolare, verifica non eseguibile");
    if (t.TipoMateriale != checkdata::MatMuratura)
        throw vantor::EMovra(chi + ": la sezione non è in muratura");
    const auto& mat = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Muratura, t.NumMateriale);
    const auto carichi = CarichiSluColonna(c, r);
    if (carichi.empty())
        throw vantor::EMovra(chi + ": nessuna sezione di verifica");
    // The head and foot sections: the ends where the eccentricity of the
    // loads is given (the mid-height one follows from it).
    std::vector<TCasoColonnaMuratura> casi;
    for (const auto* l : {&carichi.front(), &carichi.back()})
        for (const auto& q : *l)
            casi.push_back({q.N, q.M1, q.M2});
    TRisultatoColonnaMuratura e;
    try {
        e = VerificaColonnaMuratura(t.D[1], t.D[2], c.Luce, mat.fk, mat.Gamma, casi);
    } catch (const vantor::EMovra& x) {
        throw vantor::EMovra(chi + " - " + x.what());
    }
    c.Mat_Mur.Eseguita = true;
    c.EsitoVerifica = e.Superata ? checkdata::EV_OK : checkdata::EV_KO;
    char riga[200];
    std::snprintf(riga, sizeof riga,
                  "%s: NEd = %.0f daN, NRd = %.0f daN (t = %.1f cm, h0 = %.1f cm, es = %.3f cm, Phi = %.4f)",
                  chi.c_str(), e.NEd, e.Peggiore.NRd, e.T, static_cast<double>(c.Luce), e.Es,
                  std::min(e.Peggiore.Phi1, e.Peggiore.Phi2));
    r.Messaggi.emplace_back(riga);
    return e.Superata;
}

} // namespace checks
