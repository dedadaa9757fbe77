// The load cases a domain window plots: every ultimate case of a column's
// check section read again from the calculation as the checker read it,
// each with the factor of the checker's own section routine, the governing
// one found by its figures in the record.
#include <algorithm>
#include <cmath>
#include <exception>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/URisultatiElementi_Pareti.h"
#include "checks/UVerificheFamiglie.h"
#include "checks/UVerificheFamiglie_CA.h"
#include "checks/UVerificheSLU2.h"
#include "platform/vantor/Errori.h"

namespace checks {

std::string TCasoDomandaCA::Nome() const
{
    return Numero > 0 ? "Caso " + std::to_string(Numero) : std::string("Combinazione che governa");
}

std::string FileCalcoloRisultati(const std::string& base) { return base + ".calcolazione"; }

int TFetteDominioCA::CasoGovernante() const
{
    for (std::size_t i = 0; i < Casi.size(); ++i)
        if (Casi[i].Governa)
            return static_cast<int>(i);
    return -1;
}

void CasoUnicoDominio(TFetteDominioCA& f)
{
    TCasoDomandaCA c;
    c.N = f.NEd, c.Mx = f.MxEd, c.My = f.ConMy ? f.MyEd : 0.0;
    c.CoeffSic = f.CoeffSic;
    c.Governa = true;
    f.Casi = {c};
}

TDominioCA TFetteDominioCA::FettaCaso(std::size_t i, int nPunti) const
{
    if (i >= Casi.size())
        throw vantor::EMovra("Caso di carico assente");
    const auto& c = Casi[i];
    TDominioCA d = DominioMxMySezioneCA(Sezione.Sezione, Sezione.Materiali, c.N, nPunti);
    d.Titolo = c.Governa ? "Dominio Mx-My, " + Titolo
                         : "Dominio Mx-My a N = " + FormatoNumeroRisultato("%.0f", c.N) + " daN, " + Titolo + ", " +
                               c.Nome();
    d.Domanda = {c.Mx, ConMy ? c.My : 0.0, 0};
    d.CoeffSic = c.CoeffSic;
    return d;
}

namespace {

// Two figures of one float written by the checker agree.
bool UgualeDominioCaso(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-5 * std::fabs(b); }

// The factor of one case as the checker computes it (its own routine and
// its rule for a case without forces).
double CoeffCasoDominioColonna(const TSezioneVerificataCA& s, const checkdata::TCarichiSEZIONE& q)
{
    const bool momentiNulli = std::fabs(q.M1) <= MomentoNulloPilastro && std::fabs(q.M2) <= MomentoNulloPilastro;
    if (momentiNulli && std::fabs(q.N) <= 1.0f)
        return quarnet::SentinellaCoeffSic;
    quarnet::TRisultatoDeviata r;
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(q.N, momentiNulli ? 0.0 : q.M1, momentiNulli ? 0.0 : q.M2,
                                            s.Materiali, s.Sezione, r);
    return r.Esito == quarnet::EsitoSezioneOk ? r.CoeffSic : 0.0;
}

} // namespace

void CasiDominioColonnaCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k,
                          const std::string& fileCalcolo)
{
    CasoUnicoDominio(f);
    f.NotaCasi.clear();
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t off = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    const float nRec = pf.Get<float>(off + MomRes::N), mxRec = pf.Get<float>(off + MomRes::Mx),
                myRec = pf.Get<float>(off + MomRes::My), xRec = pf.Get<float>(off + MomRes::Ascissa);
    TCasiUltimiColonnaCA casi;
    try {
        TRisorseVerifica r(m, fileCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        auto copia = c;
        casi = CasiUltimiColonnaCA(copia, r);
    } catch (const std::exception& e) {
        f.NotaCasi = std::string("Casi di carico non disponibili (") + e.what() + "): solo la combinazione che governa.";
        return;
    }
    // The section of the entry: at the record's height and holding its
    // governing case (two members meet at one height).
    for (std::size_t s = 0; s < casi.Carichi.size() && s < casi.Ascisse.size(); ++s) {
        if (std::fabs(casi.Ascisse[s] - xRec) > 0.5f)
            continue;
        const auto& lista = casi.Carichi[s];
        // The record keeps the checker's forces turned.
        const auto gov = std::find_if(lista.begin(), lista.end(), [&](const checkdata::TCarichiSEZIONE& q) {
            return UgualeDominioCaso(q.N, -nRec) && UgualeDominioCaso(q.M1, -mxRec) && UgualeDominioCaso(q.M2, -myRec);
        });
        if (gov == lista.end())
            continue;
        std::vector<TCasoDomandaCA> v;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const auto& q = lista[i];
            // The empty cases that even the tables out are no combination.
            if (q.Ordinale == 0 && q.N == 0 && q.M1 == 0 && q.M2 == 0)
                continue;
            TCasoDomandaCA cd;
            cd.Numero = q.Ordinale > 0 ? q.Ordinale : static_cast<int>(i) + 1;
            // The checker's signs (compression positive), moments in daN·m.
            cd.N = q.N, cd.Mx = q.M1 / 100.0, cd.My = q.M2 / 100.0;
            cd.Governa = &q == &*gov;
            cd.CoeffSic = cd.Governa ? f.CoeffSic : CoeffCasoDominioColonna(f.Sezione, q);
            v.push_back(cd);
        }
        f.Casi = std::move(v);
        return;
    }
    f.NotaCasi = "I casi di carico del calcolo non contengono più la combinazione registrata (modello o calcolo "
                 "cambiati dopo la verifica): solo la combinazione che governa.";
}

} // namespace checks
