// The TBS beam records: general data, span bars, typologies with their
// presets and camber, 3D bars; their stored forms follow the file release,
// a field an older release lacks taking its older default.
#include <cmath>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"

namespace prem {

using vantor::TFlusso;

namespace {

// Reads and writes one field in the same walk.
struct ScrittoreCampi {
    TFlusso& s;
    // The parameter type of the overload that matches a field fixes how many bytes it takes on
    // file, so changing a field's type in the header changes the stored layout without any edit
    // here.
    void operator()(const uint8_t& v) { s.ScriviByte(v); }
    void operator()(const bool& v) { s.ScriviBoolean(v); }
    void operator()(const int16_t& v) { s.ScriviSmallInt(v); }
    void operator()(const int32_t& v) { s.ScriviInteger(v); }
    void operator()(const float& v) { s.ScriviSingle(v); }
    void Testo(const std::string& v, int n) { s.ScriviShortString(v, n); }
};
// Mirror of ScrittoreCampi: same call syntax, opposite direction. The non-const references bind
// only to a field of exactly the listed type, so a field of another type fails to compile instead
// of being converted.
struct LettoreCampi {
    TFlusso& s;
    void operator()(uint8_t& v) { v = s.LeggiByte(); }
    void operator()(bool& v) { v = s.LeggiBoolean(); }
    void operator()(int16_t& v) { v = s.LeggiSmallInt(); }
    void operator()(int32_t& v) { v = s.LeggiInteger(); }
    void operator()(float& v) { v = s.LeggiSingle(); }
    void Testo(std::string& v, int n) { v = s.LeggiShortString(n); }
};

// One walk serves both directions, with F deciding whether a field is read or written. The order
// of the calls is the file layout, and the comma operator keeps it left to right. R is const when
// writing, so a plain assignment to r would not compile.
template <class R, class F>
void CampiDatiGen(R& r, F& f, int32_t v, bool lettura)
{
    f(r.UmiditaRel), f(r.COMOG);
    f.Testo(r.Data, 10), f.Testo(r.Commessa, 20), f.Testo(r.Cantiere, 30), f.Testo(r.Ditta, 30),
        f.Testo(r.Citta, 30), f.Testo(r.Controlli, 50);
    f(r.PassOtt), f(r.EffRitiro), f(r.EffViscosita), f(r.VeConnessioni), f(r.CrossQuimbra);
    f(r.dPrimaStaffa);
    f(r.Gm0_Steel), f(r.Gm1_Steel), f(r.Gm2_Steel), f(r.BetaCorrenti), f(r.BetaPuntone);
    f(r.SpettroElastico);
    // The functors have no overload for the enum class, so it travels as a byte. When reading, the
    // value put in here is overwritten by the next call.
    auto tipo = static_cast<uint8_t>(r.TipoRelazione);
    f(tipo);
    if (lettura) {
        // Checked before the cast, so the enum never receives a code above 2. The fields read
        // earlier have already been replaced when this throws, leaving the record half loaded.
        if (tipo > 2)
            throw vantor::EFileDanneggiato("Dati della trave TBS danneggiati: tipo di relazione " + std::to_string(tipo));
        const_cast<TTBS2_DatiGen&>(static_cast<const TTBS2_DatiGen&>(r)).TipoRelazione =
            static_cast<TTBS2_DatiGen_TipoRel>(tipo);
    }
    f(r.ContPerDiametri);
    f.Testo(r.NomePiano, 10), f.Testo(r.NomeScheda, 10);
    f(r.NumeroPezzi), f(r.SpondeSpess), f(r.HSolSx), f(r.HSolDx), f(r.Prof_b), f(r.Prof_t);
    // The const_cast lets the fallback assignments compile in the writing instance too. They run
    // only when lettura is true, and then the object comes from the non-const StreamLegge.
    auto& w = const_cast<TTBS2_DatiGen&>(static_cast<const TTBS2_DatiGen&>(r));
    if (v >= 9)
        f(r.BarreAggPres), f(r.BarreAggFi), f(r.BarreAggPasso);
    else if (lettura)
        w.BarreAggPres = false, w.BarreAggFi = 12, w.BarreAggPasso = 500;
    f(r.ConsArmAncor), f(r.Rollio);
    if (v >= 2)
        f(r.VerTagAnimEquiv);
    if (v >= 3)
        f(r.UsaRiempimenti);
    if (v >= 7)
        f(r.CtgTetaMin);
    else if (lettura)
        w.CtgTetaMin = 1.0f;
    // The release tests follow file position, not release order: this field of release 9 comes
    // after one of release 7.
    if (v >= 9)
        f(r.FsDefFase1);
    else if (lettura)
        w.FsDefFase1 = 1.0f;
    if (v >= 16)
        f(r.ModGrecaDefo);
    else if (lettura)
        w.ModGrecaDefo = false;
    if (v >= 18)
        f(r.EseVerTagApp), f(r.Tbs1_ProgVerDefFase1);
    else if (lettura)
        w.EseVerTagApp = true, w.Tbs1_ProgVerDefFase1 = true;
}

// No lettura flag here: this walk assigns no fallbacks, so a field that the release lacks keeps
// the value it had before the call.
template <class R, class F>
void CampiGeometria(R& r, F& f, int32_t v)
{
    f(r.Sup_Fi), f(r.Sup_Num), f(r.Sup_Spezzato), f(r.Inf_Fi), f(r.Inf_Num), f(r.Staf_Fi), f(r.Staf_Step),
        f(r.Staf_Num), f(r.Ret_Num);
    if (v >= 11)
        f(r.Ret_NumVDim);
    f(r.Ret_Fi), f(r.Ret_H), f(r.Ret_B), f(r.Ret_Step), f(r.Ret_Raddoppio), f(r.App_Num), f(r.Pio_Step),
        f(r.Pio_NumPerSez), f(r.Fond_FiStaffe), f(r.Fond_StepStaffe), f(r.Fond_FiCorr);
    if (v >= 7)
        f(r.Staf_c_Fi), f(r.Staf_c_Step), f(r.Staf_c_Num);
}

quarnet::TMat_Steel Acciaio(uint8_t codice) { return quarnet::Def_Steel(codice, "", 1.0f, 235, 360, 7850, 210000); }
quarnet::TMat_Concrete Calcestruzzo(uint8_t classe) { return quarnet::Def_Concrete(classe, 2200, "", 1.0f, 1.5f, 26, 21); }
quarnet::TMat_BarraM Barre(uint8_t classe) { return quarnet::Def_BarraM(classe, "", 1.0f, 540, 450, 1.15f, 10, false); }

// The values the three presets share.
void Comuni(TTBS2_Parametri& p, const char* nome)
{
    // LungAncoraggio, MatBarre, the ContrFreccia fields, SpessFondo, TipoTBS, DueFasi and the Fond
    // group are not touched here. What a preset does not set afterwards keeps its earlier value,
    // so Clear belongs before a preset.
    p.Nome = nome;
    p.CopriSup = 25, p.CopriLat = 25, p.SpessPiastra = 35, p.Ret_StepMin = 350, p.Ret_StepDef = 500;
    p.Sup_FiMin = 16, p.Inf_FiMin = 16, p.Ret_FiMin = 12, p.Sup_FiMax = 24, p.Inf_FiMax = 24, p.Ret_FiMax = 20;
    p.Sup_NumDef = 3, p.Inf_NumDef = 4, p.Sup_NumMax = 6, p.Inf_NumMax = 4, p.Ret_NumDef = 2, p.Ret_NumMax = 4;
    p.Staf_FiDef = 8, p.Staf_FiMax = 8, p.Staf_StepMin = 100, p.Staf_c_StepDef = 400, p.Staf_NumMin = 4;
    p.CTV_FiLong = 8, p.CTV_NumDiv = 2, p.CTV_FiTrasv = 8;
    p.LungAppoggio = 100, p.LungPiastra = 20, p.NonUsato = 20;
    p.Pioli = {16, 22, 100, 12, 80, 0, 0, 200, 1};
    p.MatAccPioli = Acciaio(2), p.MatAccPiatto = Acciaio(2);
}

} // namespace

void TTBS2_DatiGen::Clear()
{
    *this = {};
    UmiditaRel = 20;
    TipoRelazione = TTBS2_DatiGen_TipoRel::Estesa;
    NumeroPezzi = 1, SpondeSpess = 3, HSolSx = 210, HSolDx = 210, Prof_b = 50, Prof_t = 3;
    // These values match the fallbacks CampiDatiGen uses for older releases; keep the two in step
    // so that a new record and an old file agree.
    BarreAggPres = false, BarreAggFi = 12, BarreAggPasso = 500;
    CtgTetaMin = 1.0f, FsDefFase1 = 1.0f;
    EseVerTagApp = true, Tbs1_ProgVerDefFase1 = true;
}

void TTBS2_DatiGen::StreamLegge(TFlusso& s, int32_t release)
{
    LettoreCampi f{s};
    CampiDatiGen(*this, f, release, true);
}

void TTBS2_DatiGen::StreamScrive(TFlusso& s, int32_t release) const
{
    ScrittoreCampi f{s};
    CampiDatiGen(*this, f, release, false);
}

void TTBS2_Geometria::StreamLegge(TFlusso& s, int32_t versione)
{
    LettoreCampi f{s};
    // Set ahead of the walk, which skips this field below release 11.
    if (versione < 11)
        Ret_NumVDim = 2;
    CampiGeometria(*this, f, versione);
}

void TTBS2_Geometria::StreamScrive(TFlusso& s, int32_t versione) const
{
    ScrittoreCampi f{s};
    CampiGeometria(*this, f, versione);
}

void TTBS2_Parametri::Clear()
{
    Nome.clear();
    CopriSup = CopriLat = SpessPiastra = Ret_StepMin = Ret_StepDef = 0;
    Sup_FiMin = Inf_FiMin = Ret_FiMin = Sup_FiMax = Inf_FiMax = Ret_FiMax = 0;
    Sup_NumDef = Inf_NumDef = Sup_NumMax = Inf_NumMax = 0;
    Ret_NumDef = Ret_NumMax = 0;
    Staf_FiDef = Staf_FiMax = 0;
    Staf_StepMin = Staf_c_StepDef = Staf_NumMin = 0;
    CTV_FiLong = CTV_NumDiv = CTV_FiTrasv = 0;
    LungAppoggio = LungPiastra = NonUsato = SpessFondo = 0;
    Pioli.Azzera();
    MatAccPioli = Acciaio(0), MatAccPiatto = Acciaio(0);
    // From here on the neutral state is not zero; several of these values are also what
    // StreamLegge assumes for older releases.
    LungAncoraggio = 500;
    TipoTBS = 1;
    DueFasi = true;
    MatClsFondo = Calcestruzzo(4);
    Fond_Armato = false, Fond_FiStaffeDef = 0, Fond_StepStaffeDef = 0, Fond_FiCorrDef = 0;
    MatBarre = Barre(1);
    ContrFrecciaAtt = false, ContrFrecciaRag = 500.0f;
}

void TTBS2_Parametri::DefaultTbs2()
{
    Comuni(*this, "Tbs2");
    SpessFondo = 10;
    TipoTBS = 1;
    DueFasi = true;
}

void TTBS2_Parametri::DefaultTbs1()
{
    Comuni(*this, "Tbs1");
    SpessFondo = 100;
    TipoTBS = 0;
    DueFasi = true;
    MatClsFondo = Calcestruzzo(4);
    Fond_Armato = true, Fond_FiStaffeDef = 8, Fond_StepStaffeDef = 200, Fond_FiCorrDef = 10;
}

void TTBS2_Parametri::DefaultTbs3()
{
    Comuni(*this, "Tbs3");
    // Must follow Comuni, whose values it replaces: SpessPiastra goes from 35 to 30,
    // Staf_c_StepDef from 400 to 250.
    SpessPiastra = 30, Ret_StepMin = 400, Ret_StepDef = 400, Staf_c_StepDef = 250, CTV_NumDiv = 3;
    SpessFondo = 0;
    TipoTBS = 2;
    DueFasi = false;
    MatClsFondo = Calcestruzzo(4);
    Fond_Armato = false, Fond_FiStaffeDef = 8, Fond_StepStaffeDef = 200, Fond_FiCorrDef = 8;
    MatBarre = Barre(0);
}

// Rise of a circular arc of radius R over a chord L: R - sqrt(R² - L²/4), in millimetres. With
// ContrFrecciaRag 500 and L 20000, R is 500000 and the rise about 100.01, returned as 100.
// ContrFrecciaAtt is not consulted.
int16_t TTBS2_Parametri::Premonta(float L) const
{
    const float R = ContrFrecciaRag * 1000.0f;
    const float D = R * R - L * L / 4.0f;
    // Catches a zero radius and a chord as long as the diameter or longer; written as a negation
    // so that a NaN also returns 0.
    if (!(D > 0))
        return 0;
    // Halves to the even neighbour.
    const double f = std::nearbyint(static_cast<double>(R) - std::sqrt(static_cast<double>(D)));
    // Tested before the cast, because converting an out-of-range double to int16_t is undefined.
    // Radius 40 with L 79000 gives about 33695 and throws.
    if (f < -32768 || f > 32767)
        throw vantor::ERangeError("premonta di " + std::to_string(f) + " mm");
    return static_cast<int16_t>(f);
}

void TTBS2_Parametri::StreamLegge(TFlusso& s, int32_t v)
{
    LettoreCampi f{s};
    if (v >= 4)
        f(TipoTBS);
    else
        TipoTBS = 1;
    // Needs TipoTBS already settled: before release 17 types 0 and 1 give true and type 2 false,
    // as in the presets.
    if (v >= 17)
        f(DueFasi);
    else
        DueFasi = TipoTBS != 2;
    f.Testo(Nome, 20);
    f(CopriSup), f(CopriLat), f(SpessPiastra), f(Ret_StepMin), f(Ret_StepDef);
    f(Sup_FiMin), f(Inf_FiMin), f(Ret_FiMin), f(Sup_FiMax), f(Inf_FiMax), f(Ret_FiMax);
    f(Sup_NumDef), f(Inf_NumDef), f(Sup_NumMax), f(Inf_NumMax), f(Ret_NumDef);
    if (v >= 15)
        f(Ret_NumMax);
    else
        Ret_NumMax = 4;
    f(Staf_FiDef), f(Staf_FiMax), f(Staf_StepMin), f(Staf_c_StepDef), f(Staf_NumMin);
    f(CTV_FiLong), f(CTV_NumDiv), f(CTV_FiTrasv), f(LungAppoggio), f(LungPiastra);
    // Up to release 3 eight bytes sit here that no field uses; StreamScrive fills them with two
    // zero integers.
    if (v <= 3)
        s.Salta(8);
    f(NonUsato), f(SpessFondo);
    Pioli.Leggi(s);
    MatAccPioli.Leggi(s);
    MatAccPiatto.Leggi(s);
    if (v >= 4)
        MatClsFondo.Leggi(s);
    else
        MatClsFondo = Calcestruzzo(4);
    f(LungAncoraggio);
    if (v >= 4) {
        f(Fond_Armato), f(Fond_FiStaffeDef), f(Fond_StepStaffeDef);
        // Release 4 has no value of its own for this field, so it takes the stirrup one: 8 read
        // there gives 8 here. From release 5 the next read replaces it.
        Fond_FiCorrDef = Fond_FiStaffeDef;
    }
    if (v >= 5)
        f(Fond_FiCorrDef);
    if (v >= 7)
        MatBarre.Leggi(s);
    else
        MatBarre = Barre(1);
    if (v >= 14)
        f(ContrFrecciaAtt), f(ContrFrecciaRag);
    else
        ContrFrecciaAtt = false, ContrFrecciaRag = 500.0f;
}

// Must match StreamLegge field for field and test for test. Writing an older release loses what it
// cannot hold: DueFasi false with TipoTBS 1, saved at release 16, reads back as true.
void TTBS2_Parametri::StreamScrive(TFlusso& s, int32_t v) const
{
    ScrittoreCampi f{s};
    if (v >= 4)
        f(TipoTBS);
    if (v >= 17)
        f(DueFasi);
    f.Testo(Nome, 20);
    f(CopriSup), f(CopriLat), f(SpessPiastra), f(Ret_StepMin), f(Ret_StepDef);
    f(Sup_FiMin), f(Inf_FiMin), f(Ret_FiMin), f(Sup_FiMax), f(Inf_FiMax), f(Ret_FiMax);
    f(Sup_NumDef), f(Inf_NumDef), f(Sup_NumMax), f(Inf_NumMax), f(Ret_NumDef);
    if (v >= 15)
        f(Ret_NumMax);
    f(Staf_FiDef), f(Staf_FiMax), f(Staf_StepMin), f(Staf_c_StepDef), f(Staf_NumMin);
    f(CTV_FiLong), f(CTV_NumDiv), f(CTV_FiTrasv), f(LungAppoggio), f(LungPiastra);
    if (v <= 3)
        s.ScriviInteger(0), s.ScriviInteger(0);
    f(NonUsato), f(SpessFondo);
    Pioli.Scrivi(s);
    MatAccPioli.Scrivi(s);
    MatAccPiatto.Scrivi(s);
    if (v >= 4)
        MatClsFondo.Scrivi(s);
    f(LungAncoraggio);
    if (v >= 4)
        f(Fond_Armato), f(Fond_FiStaffeDef), f(Fond_StepStaffeDef);
    if (v >= 5)
        f(Fond_FiCorrDef);
    if (v >= 7)
        MatBarre.Scrivi(s);
    if (v >= 14)
        f(ContrFrecciaAtt), f(ContrFrecciaRag);
}

void TTBS2_VetParametri::Clear()
{
    for (auto& p : Params)
        p.Clear();
}

void TTBS2_VetParametri::StreamLegge(TFlusso& s, int32_t versione)
{
    // No count is stored, so Params must hold as many entries when reading as when the file was
    // written.
    for (auto& p : Params)
        p.StreamLegge(s, versione);
}

void TTBS2_VetParametri::StreamScrive(TFlusso& s, int32_t versione) const
{
    for (const auto& p : Params)
        p.StreamScrive(s, versione);
}

float TBS2_Tondino::AreaSez() const
{
    // Prof selects a rectangular section B by H; otherwise Fi is the diameter of a round one, so
    // Fi 16 gives about 201.06.
    return Prof ? B * H : static_cast<float>(M_PI * (Fi / 2.0) * (Fi / 2.0));
}

float TBS2_Tondino::Luce() const
{
    // Straight distance between the two ends, whatever the bar's direction: differences of 3, 4
    // and 0 give 5, and coinciding ends give 0.
    const double dx = Pf.X - Pi.X, dy = Pf.Y - Pi.Y, dz = Pf.Z - Pi.Z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

} // namespace prem
