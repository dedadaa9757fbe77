#pragma once
// Byte offsets of the fields the pages edit in a per-storey block of the
// check preferences (TPreferenzeVerifiche_Piano, 4,932 bytes) and in the
// plinth block (TPlintiVer, 799 bytes). They are part of the file layout.
namespace prefs::piano {

// Reinforced-concrete beams (piece at 0).
constexpr int Tra_CA_Lon_Fi_Min = 0, Tra_CA_Lon_Fi_Max = 1, Tra_CA_Lon_Sag = 2, Tra_CA_Lon_Perc_Tz_Sag = 3,
              Tra_CA_Lon_Mat = 4, Tra_CA_Sta_Dist_Min = 5, Tra_CA_Sta_Dist_Max = 6, Tra_CA_Sta_Inc = 7,
              Tra_CA_Sta_Fi_Min = 8, Tra_CA_Sta_Mat = 9, Tra_CA_Lon_Fi_Par_Min = 10, Tra_CA_Lon_Fi_Liv_Int = 11,
              Tra_CA_Lon_Int_Max = 12, Tra_CA_Sta_Dist_Bra = 13, Tra_CA_Sta_Fi_Max = 14, Tra_CA_Lon_Fi_Par_Max = 15;
// Reinforced-concrete columns (piece at 418).
constexpr int Pil_CA_Lon_Fi_Min = 418, Pil_CA_Lon_Fi_Max = 419, Pil_CA_Lon_Int_Max = 420, Pil_CA_Lon_Mat = 421,
              Pil_CA_Sta_Dist_Min = 422, Pil_CA_Sta_Dist_Max = 423, Pil_CA_Sta_Inc = 424, Pil_CA_Sta_Fi_Min = 425,
              Pil_CA_Sta_Mat = 426, Pil_CA_Sta_Dist_Bra = 427, Pil_CA_Sta_Fi_Max = 428;
// Reinforced-concrete walls (piece at 831) and reinforced masonry (1245).
constexpr int Par_CA_Oriz_Fi_Min = 831, Par_CA_Oriz_Fi_Max = 832, Par_CA_Oriz_Int_Min = 833,
              Par_CA_Oriz_Int_Max = 834, Par_CA_Oriz_Mat = 835, Par_CA_Vert_Fi_Min = 836, Par_CA_Vert_Fi_Max = 837,
              Par_CA_Vert_Int_Min = 838, Par_CA_Vert_Int_Max = 839, Par_CA_Vert_Mat = 840;
constexpr int Par_MA_Oriz_Fi_Min = 1245, Par_MA_Oriz_Fi_Max = 1246, Par_MA_Oriz_Mat = 1247, Par_MA_Vert_Fi_Min = 1248,
              Par_MA_Vert_Fi_Max = 1249, Par_MA_Vert_Mat = 1251;
// Rafts and plates (piece at 1659).
constexpr int Pla_CA_Lon_Fi_Min = 1659, Pla_CA_Lon_Fi_Max = 1660, Pla_CA_Lon_Int_Min = 1661,
              Pla_CA_Lon_Int_Max = 1662, Pla_CA_Lon_Mat = 1663, Pla_CA_Sta_PassoIter = 1664, Pla_CA_Sta_Fi_Min = 1665,
              Pla_CA_Sta_Mat = 1666;
// Slab strips (pieces at 2071 and 2477).
constexpr int Stc_CA_Lon_Fi_Min = 2071, Stc_CA_Lon_Fi_Max = 2072, Stc_Get_Lon_Fi = 2477, Stc_Get_Lon_Passo = 2478,
              Stc_Get_Tra_Fi = 2480, Stc_Get_Tra_Passo = 2481, Stc_Get_Agg_Fi_Min = 2483, Stc_Get_Agg_Fi_Max = 2484,
              Stc_Tral_Base = 2485, Stc_Tral_Alt = 2487, Stc_Tral_Passo = 2489, Stc_Tral_Sup_N = 2491,
              Stc_Tral_Sup_Fi = 2492, Stc_Tral_Par_N = 2493, Stc_Tral_Par_Fi = 2494, Stc_Tral_Inf_N = 2495,
              Stc_Tral_Inf_Fi = 2496;
// Steel and timber beams (pieces at 3722 and 4124), rebar options (4526).
constexpr int Tra_Acc_Sverg_Impedito = 3722, Tra_Leg_Sverg_Impedito = 4124, Nodo_CA_Sta_Fi_Min = 4526,
              Nodo_CA_Sta_Fi_Max = 4527;

} // namespace prefs::piano

namespace prefs::plinti {

constexpr int DistMaxOrizBic = 0, DistMaxVerBic = 1, DiamMinArmBic = 2, DiamMaxArmBic = 3, DiamMaxArmBicVert = 4,
              DistStaffeVert = 5, DiamMinArm = 6, DiamMaxArm = 7, DistStaffe = 8, DiamStaffe = 9, Percentuale = 10,
              PresenzaRete = 11, MagliaMin = 12, MagliaMax = 13, DiamRete = 14, PercRete = 15, TipoParete = 16;
constexpr int Palo_DiamMin = 17, Palo_DiamMax = 18, Palo_DiamStaf = 19, Palo_DistMinStaf = 20, Palo_DistMaxStaf = 21,
              Palo_ArmUniforme = 26, PaloAnc_TipoAncor = 27, PaloAnc_NumTond = 28, PaloAnc_FiTondAnc = 29,
              PaloAnc_Diam_PiastraCirc = 30, PaloAnc_SpessPiastra = 34, PaloAnc_Lato_PiastraRett = 38,
              Prog_Camp_El = 54, Palo_NumMinLong = 55;
constexpr int Slu_ConsideraPlintoNonIsolato = 73, Slu_ComputaForzeCinematiche = 78, Slu_CoeffSic_QlimV_Pali = 79,
              Slu_CotTetaMin = 83, Slu_CotTetaMax = 87, Slu_CarDistCamp = 91, Slu_TipoCalcolo = 96, Slu_EffPali = 97,
              Slu_TipoPalo = 101;
// Serviceability combination blocks and the fields inside each.
constexpr int Sle_Rara = 102, Sle_Freq = 167, Sle_Perm = 232;
constexpr int TensioniEse = 0, CoefTensLimCls = 1, CoefTensLimTon = 5, Fessurazione = 9, AmpiezzaMax = 10;
constexpr int Strati_Ns = 297, Strati_KwCost = 786, Strati_Kw = 787;

} // namespace prefs::plinti
