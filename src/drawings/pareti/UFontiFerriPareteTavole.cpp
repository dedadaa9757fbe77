#include "drawings/pareti/UFontiFerriPareteTavole.h"

#include <string>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "drawings/pareti/UTavolaParete.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace drawings::pareti {

namespace {

std::string NomeFonteParete(const checkdata::TParete& p)
{
    return "Parete (fili " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + ")";
}

// One schedule of the drawing data as the schedules read it.
void CopiaDistinta(const TDatiGraf_Distinta& da, checks::TDistintaGrafParete& a)
{
    a = {};
    a.VetPol = da.VetPol;
    for (const int32_t fi : da.Vett_Fi) {
        if (fi < 0 || fi > 255)
            vantor::LanciaRangeError(fi, 0, 255);
        a.Vett_Fi.push_back(static_cast<uint8_t>(fi));
    }
    a.Vett_Num = da.Vett_Num;
    a.Vett_Spec = da.Vett_Spec;
    // The sheet's numbering goes with the bars to the schedule.
    a.Vett_id = da.Vett_id;
}

} // namespace

checks::TGrafFerriParete GrafFerriDaGraficizzazione(const TGraficizzPSCA& g)
{
    checks::TGrafFerriParete d;
    d.ContornoProsp = g.ContornoProsp;
    CopiaDistinta(g.Distinta_AV, d.Distinta_AV);
    CopiaDistinta(g.Distinta_AOr, d.Distinta_AOr);
    CopiaDistinta(g.Distinta_InfBordi, d.Distinta_InfBordi);
    CopiaDistinta(g.Distinta_AIncl, d.Distinta_AIncl);
    CopiaDistinta(g.Distinta_Stfe_AInc, d.Distinta_Stfe_AInc);
    return d;
}

void TFontiFerriPareteTavole::GeneraFerriParete(const nubrel::TInputMovra& modello, const checkdata::TParete& p,
                                                bool generaAncoraggi, checks::TFerriGeneratoreParete& f)
{
    f = {};
    auto g = GeometriaFerriParete(p, 0);
    g.Nome = NomeFonteParete(p);
    g.GeneraAncoraggi = generaAncoraggi;
    // The bars of the single-layer sheet, which draws this same list, with
    // its starters and laps.
    const std::string motivo = RipreseTavolaParete(modello, p, g);
    auto t = FerriTavolaParete(g);
    if (!motivo.empty())
        t.Avvisi.push_back(g.Nome + ": riprese non disposte (" + motivo + ")");
    f.DiamO = g.DiamO;
    f.DiamV = g.DiamV;
    f.DiamOinf = g.DiamStaffe;
    f.PassoFerriOriz = g.PassoFerriOriz;
    f.PassoFerriVert = g.PassoFerriVert;
    f.PassoFerriOrizInf = g.PassoStaffe;
    f.HParSup = g.HParSup;
    f.VettBordNoCop = g.Contorno;
    f.VettBordExNoCop = g.Contorno;
    f.VettForiNoCop = g.Fori;
    // Each bar goes to the schedule with the "Pos n" the sheet marks it with.
    for (std::size_t i = 0; i < t.Ferri.size(); ++i) {
        auto b = t.Ferri[i];
        b.Id = i < t.PosizioneFerro.size() ? t.PosizioneFerro[i] : 0;
        switch (b.Tipo) {
        case checks::TF3D_Oriz_Sta: f.FerriInfittimento.push_back(b); break;
        case checks::TF3D_Oriz_Sup:
        case checks::TF3D_Oriz_Inf: f.FerriOrizzontali.push_back(b); break;
        default: f.FerriVerticali.push_back(b); break;
        }
    }
    f.Avvisi = t.Avvisi;
}

void TFontiFerriPareteTavole::GraficizzazioneParete(const nubrel::TInputMovra& modello, const checkdata::TParete& p,
                                                    bool, checks::TGrafFerriParete& d)
{
    d = {};
    // The record the layered sheet draws, built as its phase builds it.
    checkdata::TInputPSCA in;
    TGraficizzPSCA g;
    const TTavolaPSCA opzioni;
    try {
        GeneraDatiPareteTavole(modello, p, in);
        CalcolaGraficizzPSCA(in, opzioni.Pref, p.New_Slu.DatiVer, g);
    } catch (const vantor::EMovra& e) {
        d.MotivoNonDisegnabile = e.what();
        return;
    }
    if (!g.BDatiGraf_Ok) {
        // A storey wall with openings designed by piers and lintels: the
        // bars its sheet draws from the piers' and lintels' records.
        if (PareteProgettataPerMaschi(p.New_Slu.DatiVer)) {
            const auto a = CalcolaGraficizzAperture(in, p.New_Slu.DatiVer);
            if (a.Ok) {
                d = GrafFerriDaAperture(a);
                return;
            }
        }
        d.MotivoNonDisegnabile = g.MotivoNonDisegnabile.empty() ? "non disegnabile" : g.MotivoNonDisegnabile;
        return;
    }
    d = GrafFerriDaGraficizzazione(g);
}

std::optional<int32_t> TFontiFerriPareteTavole::AcciaioFerriPropri(const nubrel::TInputMovra&,
                                                                   const checkdata::TParete&)
{
    return std::nullopt;
}

void RegistraFontiDistintePareti()
{
    static TFontiFerriPareteTavole fonti;
    checks::RegistraFontiFerriPareteDistinte(&fonti);
}

} // namespace drawings::pareti
