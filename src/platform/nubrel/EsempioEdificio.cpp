#include "platform/nubrel/EsempioEdificio.h"

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

TTipoSolaio SolaioEsempio()
{
    TTipoSolaio t;
    t.Numero = 1;
    t.Usato = 1;
    t.Solaio.Nome = "Laterocemento 20+4";
    t.Solaio.Tipo = 1; // ribs of the type's own width and spacing
    t.Solaio.Spessore = 24;
    t.Solaio.SpessoreSoletta = 4;
    t.Solaio.Interasse = 50;
    t.Solaio.LarghezzaTravetto = 10;
    t.Solaio.PesoProprio = 300;
    t.Solaio.NumMatCls = 1;
    t.Solaio.NumMatAcc = 1;
    t.Solaio.AltezzaBlocco = 20;
    t.G2 = 200;
    t.Q = 200;
    t.DestUso = 1;
    return t;
}

float CaricoNeveEsempio()
{
    // NTC 2018 §3.4: zone II above 200 m, qsk = 0.85 (1 + (as/481)²) kN/m²;
    // flat roof μ1 = 0.8; CE = Ct = 1.
    const double as = 714;
    const double qsk = 85.0 * (1.0 + (as / 481.0) * (as / 481.0));
    return static_cast<float>(0.8 * qsk);
}

void SitoEsempio(TSitoSismico& s, const TGrigliaPericolosita& griglia)
{
    s.ZonaSismica = 1;
    s.CategoriaSuolo = 3;
    s.CategoriaTopografica = 1;
    s.St = 1.0f;
    s.NumPuntiGriglia = 4;
    s.Latitudine = 42.350;
    s.Longitudine = 13.400;
    s.Altitudine = 714;
    s.Comune = "L'Aquila";
    s.Provincia = "AQ";
    s.VitaNominale = 50;
    s.ClasseUso = 2;
    PericolositaSitoEsempio(s, griglia);
}

void PericolositaSitoEsempio(TSitoSismico& s, const TGrigliaPericolosita& griglia)
{
    // The national grid, through the model's own site routine, for the
    // return periods of the four limit states.
    TDatiGen sito;
    sito.StrutturaDatiGenerali.Sito = s;
    sito.CalcolaPericolositaSito(griglia);
    s.Pericolosita = sito.StrutturaDatiGenerali.Sito.Pericolosita;
    s.NumPuntiGriglia = sito.StrutturaDatiGenerali.Sito.NumPuntiGriglia;
}

void CreaEdificioEsempio(TInputMovra& m)
{
    CreaEdificioEsempio(m, TGrigliaPericolosita::Default());
}

void CreaEdificioEsempio(TInputMovra& m, const TGrigliaPericolosita& griglia)
{
    m.nuovoFile(false);

    // Bays 5.00 m in X and 4.50 m in Y, storeys 3.20 m.
    const float bx = 500, by = 450, h = 320;
    const int nPiani = 3;

    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });

    vantor2::TSezione pil;
    pil.Forma = 'R'; pil.Nome = "Pilastro 50x50"; pil.NumMateriale = 1; pil.NumMateriale2 = 1;
    pil.D[1] = 50; pil.D[2] = 50;
    const int tPil = m.AggiungiTipologia(pil);
    vantor2::TSezione tra = pil;
    tra.Nome = "Trave 30x50"; tra.D[1] = 30; tra.D[2] = 50;
    const int tTra = m.AggiungiTipologia(tra);

    m.ModificaDatiGenerali([&](TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        d.Intestazione.Committente = "Esempio";
        d.Intestazione.Comune = "L'Aquila";
        d.Intestazione.Provincia = "AQ";
        d.Intestazione.Oggetto[1] = "Edificio residenziale in c.a. di tre piani";
        auto& s = d.Sito;
        SitoEsempio(s, griglia);
        // Regular frame in elevation, CD"B": q0 = 3·αu/α1 = 3.9 (§7.4.3.2).
        // On this soil-C site the SLV design spectrum at q = 3.9 falls below
        // the SLD one (plateau 0.210 g against 0.243 g), which the code does
        // not allow: the designer lowers q until it stays above, and 3.0
        // keeps it above at every period (plateau 0.273 g).
        s.q0 = 3.9f;
        s.qX = s.qY = 3.0f;
        // Joists and blocks 20+4, 300 daN/m²; finishes 200 daN/m²; residential
        // 200 daN/m² (cat. A, table 3.1.II).
        d.TipiSolaio = {SolaioEsempio()};
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Neve";
        d.Azioni.Tipi[1] = 5;
        // Snow below 1000 m is a short-term action (NTC 2018 table 4.4.II).
        d.Azioni.DurataLegno[1] = 3;
    }, {1, 2});
    // Snow: L'Aquila is in zone II, 714 m above sea level; flat roof,
    // normal exposure.
    TNeve neve = m.Neve;
    neve.Zona = 2;
    neve.Quota = 714;
    neve.Alfa1 = neve.Alfa2 = 0;
    neve.Esposizione = 2;
    neve.CoeffTermico = 1;
    m.ImpostaNeve(neve);

    for (int s = 1; s <= nPiani; ++s)
        m.ImpostaPiano(s, "Piano " + std::to_string(s), h);

    // Fixed lines row by row: 1 2 3 / 4 5 6 / 7 8 9.
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i)
            m.AggiungiFiloFisso(bx * static_cast<float>(i), by * static_cast<float>(j));
    m.AggiungiTelaio({1, 2, 3});
    m.AggiungiTelaio({4, 5, 6});
    m.AggiungiTelaio({7, 8, 9});
    m.AggiungiTelaio({1, 4, 7});
    m.AggiungiTelaio({2, 5, 8});
    m.AggiungiTelaio({3, 6, 9});

    // Foundation beams at storey 0, columns and beams at every storey.
    const int travi[12][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}};
    for (int s = 0; s <= nPiani; ++s) {
        if (s > 0)
            for (int f = 1; f <= 9; ++f)
                m.InserisciPilastro(f, s, tPil, false);
        for (const auto& t : travi)
            m.InserisciTrave(t[0], t[1], s, tTra, false);
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::CreatiPiu));
    }
    // The base nodes are fixed.
    for (int f = 1; f <= 9; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 4 | 8 | 16 | 32, f == 9);

    // Floors on the four bays of every storey above ground, counter-clockwise.
    const int campi[4][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}};
    for (int s = 1; s <= nPiani; ++s)
        for (const auto& c : campi)
            m.InserisciSolaio(m.SolaiMaglie, {c[0], c[1], c[2], c[3]}, s, 1);

    // Floor panels carried by the beams along X, and the infill walls of the
    // perimeter beams as permanent line loads (800 daN/m).
    for (int s = 1; s <= nPiani; ++s) {
        for (const auto& t : travi) {
            if (t[0] + 1 != t[1])
                continue; // beams along Y carry no floor panel
            TCarico c;
            c.Filo1 = t[0];
            c.Filo2 = t[1];
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = (t[0] <= 6) ? by : 0;
            c.LuceSx = (t[0] >= 4) ? by : 0;
            // The roof's snow rides on its floor panels, so that each beam
            // takes it over the width it carries.
            if (s == nPiani)
                c.CarUtente[1].QzGlob = -CaricoNeveEsempio();
            m.InserisciCarico(c, s, false);
        }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::CreatiPiu));
        if (s < nPiani)
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                const bool perimetro = a.TipoAsta == TTipoAsta::Trave &&
                    ((a.Filo1 <= 3 && a.Filo2 <= 3) || (a.Filo1 >= 7 && a.Filo2 >= 7) ||
                     (a.Filo1 % 3 == 1 && a.Filo2 % 3 == 1) || (a.Filo1 % 3 == 0 && a.Filo2 % 3 == 0));
                if (perimetro) {
                    TCarDist q;
                    q.QzGlob = -800;
                    m.GestioneAste.setCaricoRipAsta(s, n, 14, 0, q, q, false);
                }
            }
        m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatiPiu));
    }
    m.SvuotaStoria();
}

void ArmaMembratureRettangolari(TInputMovra& m, const std::function<TFerriAsta(float B, float H)>& ferri)
{
    auto& aste = m.GestioneAste;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
            if (FormaTipologia(t.Forma) != TFormaTipologia::Rettangolare || t.TipoMateriale != 0)
                continue;
            aste.setFerri(p, n, {ferri(t.D[1], t.D[2])});
        }
}

TFerriAsta FerriRettangolo(float B, float H, const TSchemaFerriRettangolo& s)
{
    const float c = s.copriferro;
    TFerriAsta f;
    f.NumSezione = 1;
    f.Copriferro = c;
    f.DiametroStaffe = s.diametroStaffe;
    f.PassoStaffe = s.passoStaffe;
    f.NumBracciY = f.NumBracciZ = 2;
    f.NumMateriale = 1;
    auto& g = f.Gruppi[1];
    auto barra = [&](float x, float y) {
        ++g.NumBarre;
        g.Barre[g.NumBarre] = {x, y, s.diametro};
    };
    barra(c, c);
    barra(B - c, c);
    barra(B - c, H - c);
    barra(c, H - c);
    if (s.lungoH && H >= 50) {
        barra(c, H / 2);
        barra(B - c, H / 2);
    }
    if (s.lungoB && B >= 50) {
        barra(B / 2, c);
        barra(B / 2, H - c);
    }
    return f;
}

TFerriAsta FerriEsempio(float B, float H, bool intermedie)
{
    TSchemaFerriRettangolo s;
    s.lungoH = s.lungoB = intermedie;
    return FerriRettangolo(B, H, s);
}

TTipiAcciaioLegnoEsempio AcciaioLegnoUltimoPianoEsempio(TInputMovra& m)
{
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
        s.PesoSpecifico = 7850;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
    });
    // Material kinds of a section type: 2 steel, 3 timber.
    constexpr uint8_t acciaio = 2, legno = 3;
    auto sezione = [](char forma, const std::string& nome, uint8_t mat, float d1, float d2, float d3 = 0,
                      float d4 = 0) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = nome;
        s.TipoMateriale = mat;
        s.NumMateriale = 1;
        s.D[1] = d1;
        s.D[2] = d2;
        s.D[3] = d3;
        s.D[4] = d4;
        return s;
    };
    TTipiAcciaioLegnoEsempio t;
    t.HE = m.AggiungiTipologia(sezione('I', "HE 200 B", acciaio, 20, 20, 0.9f, 1.5f));
    t.ColonnaLegno = m.AggiungiTipologia(sezione('R', "Colonna GL24h 30x30", legno, 30, 30));
    t.IPE = m.AggiungiTipologia(sezione('I', "IPE 300", acciaio, 15, 30, 0.71f, 1.07f));
    t.TraveLegno = m.AggiungiTipologia(sezione('R', "Trave GL24h 20x40", legno, 20, 40));
    for (int n = 1; n <= m.GestioneAste.numElementi(3); ++n) {
        const auto a = m.GestioneAste.getAsta1(3, n);
        int tipo = 0;
        if (a.TipoAsta == TTipoAsta::Pilastro)
            tipo = a.Filo1 == 1 ? t.HE : a.Filo1 == 3 ? t.ColonnaLegno : 0;
        else if (a.Filo1 == 1 && a.Filo2 == 2)
            tipo = t.IPE;
        else if (a.Filo1 == 1 && a.Filo2 == 4)
            tipo = t.TraveLegno;
        if (tipo != 0)
            m.ImpostaSezioneAsta(3, n, tipo, false);
    }
    m.SvuotaStoria();
    return t;
}

void CreaPlintoIsolatoEsempio(TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, tp);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.GestioneNodi.setCarichi(1, 1, 1, 0, 0, -60000);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto 200x180";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.B = 200;
    t.L = 180;
    t.H = 60;
    TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.EccX = 20;
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    // A dense sand: the footing's effective width B − 2e carries the
    // eccentric load (EN 1997-1 Annex D).
    s.Val[vantor2::TStrato::AngoloAttrito] = 34;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    m.ImpostaPlinto(1, 0, pl);
}

void ImpostaStratoEsempio(vantor2::TColStrato& c, int i, const TStratoEsempio& d)
{
    auto& s = c.Strati[i];
    s.Nome = d.nome;
    s.Val[vantor2::TStrato::Spessore] = d.sp;
    s.Val[vantor2::TStrato::PesoVolume] = d.g;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = d.gs;
    s.Val[vantor2::TStrato::AngoloAttrito] = d.fi;
    s.Val[vantor2::TStrato::Coesione] = d.c;
    s.Val[vantor2::TStrato::CoesioneNonDrenata] = d.cu;
    s.Val[vantor2::TStrato::ModuloElastico] = d.E;
    s.Val[vantor2::TStrato::Poisson] = d.nu;
    s.Val[vantor2::TStrato::ModuloTaglio] = d.G;
    s.Val[vantor2::TStrato::ModuloEdometrico] = d.E * 1.35f;
    s.Val[vantor2::TStrato::OCR] = d.OCR;
    s.Val[vantor2::TStrato::Nspt] = d.Nspt;
}

void PlintiSuStratiEsempio(TInputMovra& m)
{
    vantor2::TColStrato c;
    c.Nome = "Sito esempio";
    c.PresFalda = true;
    c.ProfFalda = 800;
    c.NumStrati = 2;
    // A sandy silt over a dense gravelly sand.
    const TStratoEsempio strati[2] = {{"Limo sabbioso", 50, 1900, 950, 27, 0.05f, 120, 0.3f, 45, 1.5f, 8},
                                      {"Ghiaia sabbiosa", 2950, 2000, 1050, 36, 0, 600, 0.3f, 230, 1, 35}};
    for (int i = 1; i <= 2; ++i)
        ImpostaStratoEsempio(c, i, strati[i - 1]);
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto 300x300";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.B = 300;
    t.L = 300;
    t.H = 80;
    TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.ColonnaStrati = colonna;
    // A footing under every column.
    const int n = m.FiliFissi.numFili();
    for (int f = 1; f <= n; ++f)
        m.ImpostaPlinto(f, 0, pl, f == n);
    m.SvuotaStoria();
}

} // namespace nubrel
