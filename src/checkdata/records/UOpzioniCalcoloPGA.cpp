#include "checkdata/records/UOpzioniCalcoloPGA.h"

#include "platform/corlin/Pga_preferenze.h"

namespace checkdata {

TOpzioniCalcoloPGA OpzioniCalcoloDaPreferenzePGA(const corlin::TPGA_PreferenzeCalcolo& p)
{
    TOpzioniCalcoloPGA o;
    o.Esegui_Verifica_capacita_portante = p.Esegui_Verifica_capacita_portante != 0;
    o.Calc_Port_Da_Strat = p.Calc_Port_Da_Strat != 0;
    o.Metodo_verifica_capacita_portante = p.Metodo_verifica_capacita_portante;
    o.qlimd_Slc_bt_A1 = p.qlimd_Slc_bt_A1;
    o.qlimd_Slc_lt_A1 = p.qlimd_Slc_lt_A1;
    o.qlimd_Slc_bt_A2 = p.qlimd_Slc_bt_A2;
    o.qlimd_Slc_lt_A2 = p.qlimd_Slc_lt_A2;
    o.qlimd_Sld_bt_A1 = p.qlimd_Sld_bt_A1;
    o.qlimd_Sld_lt_A1 = p.qlimd_Sld_lt_A1;
    o.qlimd_Sld_bt_A2 = p.qlimd_Sld_bt_A2;
    o.qlimd_Sld_lt_A2 = p.qlimd_Sld_lt_A2;
    o.Fondazioni_miste_6_4_3_3 = p.Fondazioni_miste_6_4_3_3 != 0;
    o.ConsideraEffettoInerzialeFondazione = p.ConsideraEffettoInerzialeFondazione != 0;
    o.ConsideraEffettoCinematicoSottosuolo = p.ConsideraEffettoCinematicoSottosuolo != 0;
    o.Sld_ValoreLimiteSL = p.Sld_ValoreLimiteSL;
    o.Sld_TipoVerifica = p.Sld_TipoVerifica;
    o.Sld_Drp = p.Sld_Drp;
    o.PilasCA_VerifSoloTestaPiede = p.PilasCA_VerifSoloTestaPiede;
    // The columns' uniaxial bending is the assessment's own switch.
    o.PilasCA_EseguiFlessCompRetta = p.FlessCompRettaPGA != 0;
    o.PilasCA_CotTetaMin = p.PilasCA_CotTetaMin;
    o.PilasCA_CotTetaMax = p.PilasCA_CotTetaMax;
    o.PilasMe_EseguiVerificaTorsione = p.PilasMe_EseguiVerificaTorsione != 0;
    o.PilasMe_Ver_Stab_Pres_Fles = p.PilasMe_Ver_Stab_Pres_Fles != 0;
    o.TraveCA_ConsideraM12 = p.TraveCA_ConsideraM12 != 0;
    o.TraveCA_ConsideraSNcopressione = p.TraveCA_ConsideraSNcopressione != 0;
    o.TraveCA_ConsideraSNtrazioneTraviFond = p.TraveCA_ConsideraSNtrazioneTraviFond != 0;
    o.TraveCA_ConsideraSNtrazioneTraviElev = p.TraveCA_ConsideraSNtrazioneTraviElev != 0;
    o.TraveCA_CotTetaMin = p.TraveCA_CotTetaMin;
    o.TraveCA_CotTetaMax = p.TraveCA_CotTetaMax;
    o.TraveMe_Ver_Stab_Fles_Tors = p.TraveMe_Ver_Stab_Fles_Tors != 0;
    o.TraveMe_Ver_Stab_Pann_Anim = p.TraveMe_Ver_Stab_Pann_Anim != 0;
    o.PareteCA_EseguiVerTag = p.PareteCA_EseguiVerTag != 0;
    o.PareteCA_ConsideraSNtraz = p.PareteCA_ConsideraSNtraz != 0;
    o.PareteCA_CotTetaMin = p.PareteCA_CotTetaMin;
    o.PareteCA_CotTetaMax = p.PareteCA_CotTetaMax;
    o.PareteMur_VerEC6_CarVento = p.PareteMur_VerEC6_CarVento;
    o.PareteMur_FsuHmin = p.PareteMur_FsuHmin;
    o.PareteMur_VerTaglDiag = p.PareteMur_VerTaglDiag != 0;
    o.PlateaCA_MediaSollecitazioni = p.PlateaCA_MediaSollecitazioni != 0;
    o.Stc_TipoVincolo = p.Stc_TipoVincolo;
    o.Stc_MomMaxCamp = p.Stc_MomMaxCamp;
    o.VerTaglio_C8_7_2_8 = p.VerTaglio_C8_7_2_8 != 0;
    return o;
}

} // namespace checkdata
