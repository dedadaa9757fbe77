/*
 * Runs the linear solve with a control on the model's braces, or the standard solve when no brace
 * qualifies. CalcoloConControlloIeT gathers what the control needs from the model and the solver
 * input: coefficients, action kinds, combination counts and the brace classification. That
 * classification decides the road taken. Both roads work under the same result file name, while
 * the context's tables are reset first and filled again only by a control run that succeeds.
 */
#include "calcrun/linear/UControlloIeT.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"

namespace calcrun {

TClassificazioneIeT ClassificaAsteIeT(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    TClassificazioneIeT r;
    // Entry 0 is unused, so the vectors hold one element more than the members; a zero or negative
    // NumAste still gives size 1 and an empty loop.
    const std::size_t n = static_cast<std::size_t>(std::max(0, sef.NumAste)) + 1;
    r.funzioni.assign(n, 0);
    r.classi.assign(n, 0);
    r.gruppi.assign(n, -1);
    const int nGlob = modello.GestioneAste.getNumElemsGlob();
    for (std::size_t i = 1; i < n && i < sef.Aste.size(); ++i) {
        const int g = sef.Aste[i].AstaModello;
        // A solver member with no valid model member keeps function 0, class 0 and group -1, which
        // leaves it out of the control.
        if (g < 1 || g > nGlob)
            continue;
        const auto pn = modello.GestioneAste.getPianoNum(g);
        const auto& a = modello.GestioneAste.getAsta1(pn.Piano, pn.Num);
        // The model keeps no group for its braces: each is its own group.
        const int codice = a.SottoTipo == nubrel::TTipoElementoAsta::Controvento ? 2 : 0;
        const int f = FunzioneAstaIeT(codice);
        if (f == 0)
            continue;
        r.funzioni[i] = f;
        r.classi[i] = 2;
        // The pieces of one model member go off together.
        r.gruppi[i] = g;
    }
    return r;
}

std::vector<float> CoefficientiIeT(const nubrel::TDatiGen& dg)
{
    // The size constant is in bytes, hence the division by 4 for floats. Cells the loops below do
    // not reach stay zero.
    std::vector<float> b(corlin::ByteCoeffIeT / 4, 0.0f);
    nubrel::TTabellaCombinazioni t;
    dg.GetCombinazioni(0, t);
    // Each index stops at the smaller of the two layouts' limits, so neither the source table nor
    // the flat buffer is read or written past its end.
    for (int k = 0; k < corlin::TipiCoeffIeT && k < nubrel::NumTipiVerificaComb; ++k)
        for (int r = 1; r <= 60 && r <= nubrel::MaxAzioniComb; ++r)
            for (int c = 1; c <= corlin::ColonneCoeffIeT && c <= nubrel::MaxCombinazioniComb; ++c)
                b[corlin::IndiceCoeffIeT(k, r, c)] = t.At(k, 0, r, c);
    return b;
}

std::array<int32_t, 10> NumCombinazioniIeT(const nubrel::TDatiGen& dg)
{
    std::array<int32_t, 10> n{};
    // Capped at the columns CoefficientiIeT copies, so a count cannot point past the coefficients:
    // with 200 columns, 150 fixed and 80 user combinations give 200, not 230.
    for (const uint8_t k : dg.GetTipiVerValidi())
        if (k < n.size())
            n[k] = std::min(corlin::ColonneCoeffIeT, dg.GetNumCombinazioniFisse(k) + dg.getNumCombinazioniUtente(k));
    return n;
}

std::string NomeFileIeTTabelle(const std::string& nomeFileCalcolo)
{
    // A name without the suffix is kept whole: "prova.dat" becomes "prova.dat.iet".
    std::string base = nomeFileCalcolo;
    const std::string suff = SuffissoCalcolo;
    if (base.size() >= suff.size() && base.compare(base.size() - suff.size(), std::string::npos, suff) == 0)
        base.resize(base.size() - suff.size());
    return base + ".iet";
}

corlin::TSefInfoUscita CalcoloConControlloIeT(TMotoreCalcolo& m, TContestoCalcolo& c, const corlin::TSefInput& sef,
                                              const corlin::TPlot3DDatiGr& plot)
{
    auto avanzamento = [&m](int p, const std::string& t, bool& stop, int i, bool conta) {
        m.AvanzamentoCalcolo(p, t, stop, i, conta);
    };
    auto messaggio = [&m](corlin::TDatiCalcoloSEF* s, const corlin::TSefInput& in, double v, bool& abort) {
        m.MessaggioCalcolo(s, in, v, abort);
    };
    const auto& dg = c.modello.DatiGenModello;
    const std::string nome = c.datiCalcoloLinMesh.getNomeFileCalcolo();
    const std::vector<float> coeff = CoefficientiIeT(dg);
    // Actions count from 1; entry 0 stays 0 so that both vectors share the same index.
    std::vector<int> tipi(sef.Azioni.size(), 0);
    for (std::size_t a = 1; a < sef.Azioni.size(); ++a)
        tipi[a] = corlin::converti_tipo_1(sef.Azioni[a].Tipo);
    const std::array<int32_t, 10> numComb = NumCombinazioniIeT(dg);
    const TClassificazioneIeT cl = ClassificaAsteIeT(c.modello, sef);
    const auto compressi = corlin::ctv_e_tiranti_AC_compressi2ctrl(cl.funzioni, cl.classi, cl.gruppi);
    const int n6 = corlin::quante(cl.funzioni, corlin::FunzioneDissipativa);
    const int n3 = corlin::quante(cl.funzioni, corlin::FunzioneTirante);
    // Cleared before the road is chosen, so a standard or failed run cannot leave the tables of an
    // earlier one in the context.
    c.TabelleMFRC = {};
    if (!corlin::ctv_dissip(sef, n6, n3) || compressi.empty()) {
        m.ListaMsg.AggiungiMessaggio(MsgNessunControlloIeT, true);
        // The deleter closes the log on the normal return and also when the solve throws.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(std::fopen((nome + "_IeT_ct.info").c_str(), "w"),
                                                            &std::fclose);
        const double t0 = corlin::scrivi_su_file(log.get(), "calcolo tradizionale");
        c.datiCalcoloLinMesh.AvviaSalvaCalcolo(sef, &c.nodiPiastreLinMesh, plot, nullptr, false, avanzamento,
                                               messaggio, 1, 0);
        corlin::scrivi_su_file(log.get(), "Fine", t0);
        return c.datiCalcoloLinMesh.GetInfoUscita();
    }
    corlin::Tsef_IeT iet;
    iet.setNomeFileCalcolo(nome);
    const bool ok = iet.calcolo_IeT(sef, &c.nodiPiastreLinMesh, plot, nullptr, avanzamento, messaggio, tipi, numComb,
                                    cl.funzioni, compressi, coeff, c.OpzioneIeT, false);
    // The linear object reads the new file from the start.
    c.datiCalcoloLinMesh.setNomeFileCalcolo(nome);
    // The outcome is returned for a failed run too; the tables and their file follow only from
    // success.
    corlin::TSefInfoUscita esito = iet.GetInfoUscitaIeT();
    if (ok) {
        c.TabelleMFRC = iet.Tabelle;
        corlin::ScriviFileIeT(NomeFileIeTTabelle(nome), c.TabelleMFRC);
    }
    return esito;
}

} // namespace calcrun
