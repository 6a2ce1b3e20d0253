<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>planestate::CalculatorWindow</name>
    <message>
        <source>Epsx</source>
        <translation>Epsx</translation>
    </message>
    <message>
        <source>Epsz</source>
        <translation>Epsz</translation>
    </message>
    <message>
        <source>Gama</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Eps1</source>
        <translation>Eps1</translation>
    </message>
    <message>
        <source>Eps2</source>
        <translation>Eps2</translation>
    </message>
    <message>
        <source>teta p</source>
        <translation>theta p</translation>
    </message>
    <message>
        <source>Gama máx</source>
        <translation>Gamma max</translation>
    </message>
    <message>
        <source>SigmaX</source>
        <translation>SigmaX</translation>
    </message>
    <message>
        <source>SigmaZ</source>
        <translation>SigmaZ</translation>
    </message>
    <message>
        <source>TauXZ</source>
        <translation>TauXZ</translation>
    </message>
    <message>
        <source>Sigma 1</source>
        <translation>Sigma 1</translation>
    </message>
    <message>
        <source>Sigma 2</source>
        <translation>Sigma 2</translation>
    </message>
    <message>
        <source>teta1</source>
        <translation>theta1</translation>
    </message>
    <message>
        <source>teta2</source>
        <translation>theta2</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima</source>
        <translation>Maximum shear stress</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>SigmaA</source>
        <translation>SigmaA</translation>
    </message>
    <message>
        <source>SigmaB</source>
        <translation>SigmaB</translation>
    </message>
    <message>
        <source>SigmaC</source>
        <translation>SigmaC</translation>
    </message>
    <message>
        <source>TauA</source>
        <translation>TauA</translation>
    </message>
    <message>
        <source>TauB</source>
        <translation>TauB</translation>
    </message>
    <message>
        <source>TauC</source>
        <translation>TauC</translation>
    </message>
    <message>
        <source>Epsa</source>
        <translation>Epsa</translation>
    </message>
    <message>
        <source>Epsb</source>
        <translation>Epsb</translation>
    </message>
    <message>
        <source>Epsc</source>
        <translation>Epsc</translation>
    </message>
    <message>
        <source>Gama a</source>
        <translation>Gamma a</translation>
    </message>
    <message>
        <source>Gama b</source>
        <translation>Gamma b</translation>
    </message>
    <message>
        <source>Gama c</source>
        <translation>Gamma c</translation>
    </message>
    <message>
        <source>von Mises</source>
        <translation>von Mises</translation>
    </message>
    <message>
        <source>Tresca</source>
        <translation>Tresca</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima absoluta</source>
        <translation>Absolute maximum shear stress</translation>
    </message>
    <message>
        <source>Tensões equivalentes</source>
        <translation>Equivalent stresses</translation>
    </message>
    <message>
        <source>Fatores de segurança (escoamento)</source>
        <translation>Safety factors (yield)</translation>
    </message>
    <message>
        <source>Tensão de escoamento do material, opcional: com ela, os fatores de segurança.</source>
        <translation>Yield stress of the material, optional: with it, the safety factors.</translation>
    </message>
    <message>
        <source>Deformação normal na direção x, na unidade das leituras.</source>
        <translation>Normal strain along x, in the unit of the readings.</translation>
    </message>
    <message>
        <source>Deformação normal na direção z, na unidade das leituras.</source>
        <translation>Normal strain along z, in the unit of the readings.</translation>
    </message>
    <message>
        <source>Distorção γxz entre as direções x e z, na unidade das leituras.</source>
        <translation>Shear strain γxz between the x and z directions, in the unit of the readings.</translation>
    </message>
    <message>
        <source>Deformação principal máxima ε1, na unidade das leituras.</source>
        <translation>Largest principal strain ε1, in the unit of the readings.</translation>
    </message>
    <message>
        <source>Deformação principal mínima ε2, na unidade das leituras.</source>
        <translation>Smallest principal strain ε2, in the unit of the readings.</translation>
    </message>
    <message>
        <source>Ângulo (graus) da direção principal de ε1 e σ1, medido como os ângulos dos extensômetros.</source>
        <translation>Angle (degrees) of the principal direction of ε1 and σ1, measured as the gauges&apos; angles.</translation>
    </message>
    <message>
        <source>A maior distorção no plano: ε1 − ε2.</source>
        <translation>Largest in-plane shear strain: ε1 − ε2.</translation>
    </message>
    <message>
        <source>Tensão normal na direção x, pela lei de Hooke no estado plano de tensões.</source>
        <translation>Normal stress along x, by Hooke&apos;s law in plane stress.</translation>
    </message>
    <message>
        <source>Tensão normal na direção z, pela lei de Hooke no estado plano de tensões.</source>
        <translation>Normal stress along z, by Hooke&apos;s law in plane stress.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento das faces x e z, pela lei de Hooke.</source>
        <translation>Shear stress of the x and z faces, by Hooke&apos;s law.</translation>
    </message>
    <message>
        <source>Tensão principal σ1, a maior normal no plano.</source>
        <translation>Principal stress σ1, the largest normal stress in the plane.</translation>
    </message>
    <message>
        <source>Tensão principal σ2, a menor normal no plano.</source>
        <translation>Principal stress σ2, the smallest normal stress in the plane.</translation>
    </message>
    <message>
        <source>Direção do extensômetro a, em graus a partir do eixo x girando para −z, como o ângulo do plano na calculadora usual.</source>
        <translation>Direction of gauge a, in degrees from the x axis turning towards −z, as the plane angle of the usual calculator.</translation>
    </message>
    <message>
        <source>Direção do extensômetro b, em graus a partir do eixo x girando para −z, como o ângulo do plano na calculadora usual.</source>
        <translation>Direction of gauge b, in degrees from the x axis turning towards −z, as the plane angle of the usual calculator.</translation>
    </message>
    <message>
        <source>Direção do extensômetro c, em graus a partir do eixo x girando para −z, como o ângulo do plano na calculadora usual.</source>
        <translation>Direction of gauge c, in degrees from the x axis turning towards −z, as the plane angle of the usual calculator.</translation>
    </message>
    <message>
        <source>Leitura do extensômetro a: a deformação normal na sua direção, na unidade escolhida abaixo.</source>
        <translation>Reading of gauge a: the normal strain along it, in the unit chosen below.</translation>
    </message>
    <message>
        <source>Leitura do extensômetro b: a deformação normal na sua direção, na unidade escolhida abaixo.</source>
        <translation>Reading of gauge b: the normal strain along it, in the unit chosen below.</translation>
    </message>
    <message>
        <source>Leitura do extensômetro c: a deformação normal na sua direção, na unidade escolhida abaixo.</source>
        <translation>Reading of gauge c: the normal strain along it, in the unit chosen below.</translation>
    </message>
    <message>
        <source>Módulo de elasticidade E: as tensões saem na sua unidade.</source>
        <translation>Modulus of elasticity E: the stresses come out in its unit.</translation>
    </message>
    <message>
        <source>Coeficiente de Poisson ν: a contração transversal sobre a extensão longitudinal.</source>
        <translation>Poisson&apos;s ratio ν: the lateral contraction over the longitudinal extension.</translation>
    </message>
    <message>
        <source>Tensão normal na face x, perpendicular ao eixo x (tração positiva).</source>
        <translation>Normal stress on the x face, the one perpendicular to the x axis (tension positive).</translation>
    </message>
    <message>
        <source>Tensão normal na face z, perpendicular ao eixo z (tração positiva).</source>
        <translation>Normal stress on the z face, the one perpendicular to the z axis (tension positive).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento das faces x e z: positiva no sentido +z na face de normal +x.</source>
        <translation>Shear stress of the x and z faces: positive along +z on the face whose normal is +x.</translation>
    </message>
    <message>
        <source>Ângulo do plano dado com o eixo z, em graus: 0 é a face x, e a normal do plano gira de +x para −z (para cima no desenho) quando ele cresce.</source>
        <translation>Angle of the given plane with the z axis, in degrees: 0 is the x face, and the plane&apos;s normal turns from +x towards −z (upwards in the drawing) as it grows.</translation>
    </message>
    <message>
        <source>Módulo de elasticidade E, na unidade das tensões.</source>
        <translation>Modulus of elasticity E, in the unit of the stresses.</translation>
    </message>
    <message>
        <source>Ângulo (graus) do plano em que atua σ1, medido como o ângulo do plano dado.</source>
        <translation>Angle (degrees) of the plane σ1 acts on, measured as the given plane&apos;s angle.</translation>
    </message>
    <message>
        <source>Ângulo (graus) do plano em que atua σ2, medido como o ângulo do plano dado.</source>
        <translation>Angle (degrees) of the plane σ2 acts on, measured as the given plane&apos;s angle.</translation>
    </message>
    <message>
        <source>Tensão normal no plano dado (tração positiva).</source>
        <translation>Normal stress on the given plane (tension positive).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento no plano dado; com o ângulo 0 é a TauXZ.</source>
        <translation>Shear stress on the given plane; at the angle 0 it is TauXZ.</translation>
    </message>
    <message>
        <source>A maior tensão de cisalhamento no plano: (σ1 − σ2)/2.</source>
        <translation>Largest in-plane shear stress: (σ1 − σ2)/2.</translation>
    </message>
    <message>
        <source>Deformação normal na direção x (lei de Hooke).</source>
        <translation>Normal strain along x (Hooke&apos;s law).</translation>
    </message>
    <message>
        <source>Deformação normal na direção z (lei de Hooke).</source>
        <translation>Normal strain along z (Hooke&apos;s law).</translation>
    </message>
    <message>
        <source>Distorção γxz entre as direções x e z, com o sinal de TauXZ.</source>
        <translation>Shear strain γxz between the x and z directions, with the sign of TauXZ.</translation>
    </message>
    <message>
        <source>Deformação normal na direção da normal do plano dado.</source>
        <translation>Normal strain along the normal of the given plane.</translation>
    </message>
    <message>
        <source>Distorção do plano dado.</source>
        <translation>Shear strain of the given plane.</translation>
    </message>
    <message>
        <source>Deformação principal na direção de σ1.</source>
        <translation>Principal strain along σ1.</translation>
    </message>
    <message>
        <source>Deformação principal na direção de σ2.</source>
        <translation>Principal strain along σ2.</translation>
    </message>
    <message>
        <source>Ângulo (graus) do plano em que atua σ1, medido a partir da face c como o do plano dado.</source>
        <translation>Angle (degrees) of the plane σ1 acts on, measured from face c as the given plane&apos;s.</translation>
    </message>
    <message>
        <source>Ângulo (graus) do plano em que atua σ2, medido a partir da face c como o do plano dado.</source>
        <translation>Angle (degrees) of the plane σ2 acts on, measured from face c as the given plane&apos;s.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento no plano dado; com o ângulo 0 é a TauC.</source>
        <translation>Shear stress on the given plane; at the angle 0 it is TauC.</translation>
    </message>
    <message>
        <source>Tensão normal na face a, dada ou completada pelo cálculo.</source>
        <translation>Normal stress on face a, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Tensão normal na face b, dada ou completada pelo cálculo.</source>
        <translation>Normal stress on face b, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Tensão normal na face c, dada ou completada pelo cálculo.</source>
        <translation>Normal stress on face c, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face a, dada ou completada pelo cálculo.</source>
        <translation>Shear stress on face a, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face b, dada ou completada pelo cálculo.</source>
        <translation>Shear stress on face b, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face c, dada ou completada pelo cálculo.</source>
        <translation>Shear stress on face c, given or completed by the calculation.</translation>
    </message>
    <message>
        <source>Deformação normal na direção perpendicular à face a.</source>
        <translation>Normal strain perpendicular to face a.</translation>
    </message>
    <message>
        <source>Deformação normal na direção perpendicular à face b.</source>
        <translation>Normal strain perpendicular to face b.</translation>
    </message>
    <message>
        <source>Deformação normal na direção perpendicular à face c.</source>
        <translation>Normal strain perpendicular to face c.</translation>
    </message>
    <message>
        <source>Distorção da face a.</source>
        <translation>Shear strain of face a.</translation>
    </message>
    <message>
        <source>Distorção da face b.</source>
        <translation>Shear strain of face b.</translation>
    </message>
    <message>
        <source>Distorção da face c.</source>
        <translation>Shear strain of face c.</translation>
    </message>
    <message>
        <source>Tensão normal na face a (tração positiva); escreva 10E+10 se ela não for dada.</source>
        <translation>Normal stress on face a (tension positive); type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Tensão normal na face b (tração positiva); escreva 10E+10 se ela não for dada.</source>
        <translation>Normal stress on face b (tension positive); type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Tensão normal na face c, a base (tração positiva); escreva 10E+10 se ela não for dada.</source>
        <translation>Normal stress on face c, the base (tension positive); type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face a, positiva para baixo, rumo à base; escreva 10E+10 se ela não for dada.</source>
        <translation>Shear stress on face a, positive downwards, towards the base; type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face b, positiva para cima, rumo ao vértice; escreva 10E+10 se ela não for dada.</source>
        <translation>Shear stress on face b, positive upwards, towards the apex; type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento na face c, a base, positiva para a esquerda; escreva 10E+10 se ela não for dada.</source>
        <translation>Shear stress on face c, the base, positive to the left; type 10E+10 when it is not given.</translation>
    </message>
    <message>
        <source>Ângulo alfa do triângulo, entre as faces c e b, em graus.</source>
        <translation>Angle alpha of the triangle, between faces c and b, in degrees.</translation>
    </message>
    <message>
        <source>Ângulo beta do triângulo, entre as faces c e a, em graus.</source>
        <translation>Angle beta of the triangle, between faces c and a, in degrees.</translation>
    </message>
    <message>
        <source>Ângulo do plano dado, em graus, medido a partir da face c no sentido anti-horário.</source>
        <translation>Angle of the given plane, in degrees, measured from face c counterclockwise.</translation>
    </message>
    <message>
        <source>Tensão equivalente de von Mises, das tensões principais.</source>
        <translation>Von Mises equivalent stress, from the principal stresses.</translation>
    </message>
    <message>
        <source>Tensão equivalente de Tresca: a maior diferença entre as tensões principais, contando a nula fora do plano.</source>
        <translation>Tresca equivalent stress: the largest difference of the principal stresses, the zero one out of the plane included.</translation>
    </message>
    <message>
        <source>A maior tensão de cisalhamento em qualquer plano, também fora do plano da chapa: metade da tensão de Tresca.</source>
        <translation>Largest shear stress on any plane, out of the sheet&apos;s plane too: half the Tresca stress.</translation>
    </message>
    <message>
        <source>Fator de segurança de von Mises: a tensão de escoamento dividida pela tensão de von Mises.</source>
        <translation>Von Mises safety factor: the yield stress divided by the von Mises stress.</translation>
    </message>
    <message>
        <source>Fator de segurança de Tresca: a tensão de escoamento dividida pela tensão de Tresca.</source>
        <translation>Tresca safety factor: the yield stress divided by the Tresca stress.</translation>
    </message>
    <message>
        <source>Exercícios…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Gera uma folha de exercícios com variantes desta calculadora: folha, gabarito, questionário Moodle e tabela.</source>
        <translation>Makes a set of exercises with variants of this calculator: sheet, key, Moodle quiz and table.</translation>
    </message>
</context>
<context>
    <name>planestate::GaugeWindow</name>
    <message>
        <source>Roseta de extensômetros</source>
        <translation>Strain-gauge rosette</translation>
    </message>
    <message>
        <source>deformação</source>
        <translation>strain</translation>
    </message>
    <message>
        <source>microdeformação (×10⁻⁶)</source>
        <translation>microstrain (×10⁻⁶)</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Ângulos dos extensômetros (graus)</source>
        <translation>Gauge angles (degrees)</translation>
    </message>
    <message>
        <source>Leituras dos extensômetros</source>
        <translation>Gauge readings</translation>
    </message>
    <message>
        <source>Leituras em</source>
        <translation>Readings in</translation>
    </message>
    <message>
        <source>Deformações nas direções x e z</source>
        <translation>Strains in the x and z directions</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Direção principal (graus) e distorção máxima no plano</source>
        <translation>Principal direction (degrees) and maximum in-plane shear strain</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tensões nas direções x e z</source>
        <translation>Stresses in the x and z directions</translation>
    </message>
    <message>
        <source>Tensões principais</source>
        <translation>Principal stresses</translation>
    </message>
    <message>
        <source>Os ângulos de uma roseta retangular: 0, 45 e 90 graus.</source>
        <translation>The angles of a rectangular rosette: 0, 45 and 90 degrees.</translation>
    </message>
    <message>
        <source>Os ângulos de uma roseta delta: 0, 60 e 120 graus.</source>
        <translation>The angles of a delta rosette: 0, 60 and 120 degrees.</translation>
    </message>
    <message>
        <source>Unidade das leituras: deformação pura ou microdeformação (milionésimos).</source>
        <translation>Unit of the readings: plain strain or microstrain (millionths).</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>C&amp;alculate</translation>
    </message>
</context>
<context>
    <name>planestate::MohrWindow</name>
    <message>
        <source>Círculo de Mohr</source>
        <translation>Mohr&apos;s circle</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Tensões Principais</source>
        <translation>Principal Stresses</translation>
    </message>
    <message>
        <source>Ainda não há cálculo: pressione &quot;Calcular&quot; antes de &quot;Gráficos&quot;.</source>
        <translation>No calculation yet: press &quot;Calculate&quot; before &quot;Graphs&quot;.</translation>
    </message>
</context>
<context>
    <name>planestate::OpeningWindow</name>
    <message>
        <source>Estado plano de tensão e deformação</source>
        <translation>Plane state of stress and strain</translation>
    </message>
    <message>
        <source>Estado Plano de Tensão e Deformação</source>
        <translation>Plane State of Stress and Strain</translation>
    </message>
    <message>
        <source>Estado Plano Usual</source>
        <translation>Usual Plane State</translation>
    </message>
    <message>
        <source>Roseta de Tensões</source>
        <translation>Stress Rosette</translation>
    </message>
    <message>
        <source>Roseta de Extensômetros</source>
        <translation>Strain-Gauge Rosette</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>I&amp;niciar</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Ini&amp;ciar</source>
        <translation>St&amp;art</translation>
    </message>
</context>
<context>
    <name>planestate::PlaneStateWindow</name>
    <message>
        <source>Estado plano de tensões</source>
        <translation>Plane state of stress</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Estado plano</source>
        <translation>Plane state</translation>
    </message>
    <message>
        <source>Ângulo do plano (graus)</source>
        <translation>Plane angle (degrees)</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Ângulos (graus) das tensões principais</source>
        <translation>Angles (degrees) of the principal stresses</translation>
    </message>
    <message>
        <source>Deformações nas direções x e z</source>
        <translation>Strains in the x and z directions</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Deformações na direção dada</source>
        <translation>Strains in the given direction</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>C&amp;alculate</translation>
    </message>
</context>
<context>
    <name>planestate::RosetteWindow</name>
    <message>
        <source>Roseta de tensões</source>
        <translation>Stress rosette</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Ângulo do plano dado (graus)</source>
        <translation>Angle of the given plane (degrees)</translation>
    </message>
    <message>
        <source>Tensões nas direções a, b, c</source>
        <translation>Stresses in the directions a, b, c</translation>
    </message>
    <message>
        <source>Deformações nas direções a, b, c</source>
        <translation>Strains in the directions a, b, c</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Ângulos das direções principais (graus)</source>
        <translation>Angles of the principal directions (degrees)</translation>
    </message>
    <message>
        <source>Deformações principais</source>
        <translation>Principal strains</translation>
    </message>
    <message>
        <source>Deformações na direção dada</source>
        <translation>Strains in the given direction</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>C&amp;alculate</translation>
    </message>
</context>
<context>
    <name>resmat::CalculatorRows</name>
    <message>
        <source>Os resultados são das entradas anteriores: pressione Calcular.</source>
        <translation>The results are of the previous inputs: press Calculate.</translation>
    </message>
</context>
<context>
    <name>resmat::ExerciseDialog</name>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Resultados pedidos</source>
        <translation>Results asked</translation>
    </message>
    <message>
        <source>Os resultados que cada variante pede, com a sua chave.</source>
        <translation>The results every variant asks for, with their keys.</translation>
    </message>
    <message>
        <source>&amp;Variantes:</source>
        <translation>&amp;Variants:</translation>
    </message>
    <message>
        <source>Quantas variantes diferentes a folha tem (de 1 a %1).</source>
        <translation>How many different variants the sheet has (1 to %1).</translation>
    </message>
    <message>
        <source>&amp;Semente:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Um número inteiro: a mesma semente sorteia as mesmas variantes.</source>
        <translation>A whole number: the same seed draws the same variants.</translation>
    </message>
    <message>
        <source>&amp;Tolerância:</source>
        <translation>&amp;Tolerance:</translation>
    </message>
    <message>
        <source>Quanto uma resposta pode errar: relativa com % (1%), ou absoluta na unidade do resultado (0.5). Números com ponto decimal.</source>
        <translation>How far an answer may be off: relative with % (1%), or absolute in the result&apos;s unit (0.5). Numbers with a decimal point.</translation>
    </message>
    <message>
        <source>&amp;Idioma dos documentos:</source>
        <translation>&amp;Language of the documents:</translation>
    </message>
    <message>
        <source>A língua da folha, do gabarito e do questionário.</source>
        <translation>The language of the sheet, the key and the quiz.</translation>
    </message>
    <message>
        <source>O título da folha e do questionário; vazio: &quot;Exercícios&quot; no idioma dos documentos.</source>
        <translation>The title of the sheet and the quiz; empty: &quot;Exercises&quot; in the documents&apos; language.</translation>
    </message>
    <message>
        <source>Unidade de tensão:</source>
        <translation>Stress unit:</translation>
    </message>
    <message>
        <source>A palavra escrita depois de cada tensão (MPa, kgf/cm²); vazia: nenhuma.</source>
        <translation>The word written after every stress (MPa, kgf/cm²); empty: none.</translation>
    </message>
    <message>
        <source>Unidade de deformação:</source>
        <translation>Strain unit:</translation>
    </message>
    <message>
        <source>A palavra escrita depois de cada deformação; µε dá as deformações em milionésimos; vazia: deformações como números puros.</source>
        <translation>The word written after every strain; µε gives the strains in millionths; empty: strains as plain numbers.</translation>
    </message>
    <message>
        <source>Unidade de comprimento:</source>
        <translation>Length unit:</translation>
    </message>
    <message>
        <source>A palavra escrita depois de cada comprimento (mm); vazia: nenhuma.</source>
        <translation>The word written after every length (mm); empty: none.</translation>
    </message>
    <message>
        <source>A pasta onde gravar folha, gabarito, questionário e tabela; criada se não existe.</source>
        <translation>The folder where the sheet, key, quiz and table are written; made when missing.</translation>
    </message>
    <message>
        <source>&amp;Escolher…</source>
        <translation>C&amp;hoose…</translation>
    </message>
    <message>
        <source>&amp;Pasta:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Sorteia as variantes e grava os seis arquivos na pasta.</source>
        <translation>Draws the variants and writes the six files into the folder.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pasta dos exercícios</source>
        <translation>Folder of the exercises</translation>
    </message>
    <message>
        <source>Dado</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Na janela</source>
        <translation>In the window</translation>
    </message>
    <message>
        <source>Valores quando varia</source>
        <translation>Values when it varies</translation>
    </message>
    <message>
        <source>MIN:MAX:PASSO (-200:200:10) ou uma lista V1,V2,… (0,30,45); números com ponto decimal, sempre.</source>
        <translation>MIN:MAX:STEP (-200:200:10) or a list V1,V2,… (0,30,45); numbers with a decimal point, always.</translation>
    </message>
    <message>
        <source>O valor na janela: usado quando o dado não varia.</source>
        <translation>The value in the window: used when the input does not vary.</translation>
    </message>
    <message>
        <source>varia</source>
        <translation>varies</translation>
    </message>
    <message>
        <source>Sorteia este dado em cada variante, entre os valores ao lado.</source>
        <translation>Draws this input in every variant, among the values beside it.</translation>
    </message>
    <message>
        <source>mín:máx:passo</source>
        <translation>min:max:step</translation>
    </message>
    <message>
        <source>Valores de %1</source>
        <translation>Values of %1</translation>
    </message>
    <message>
        <source>%1: escreva os valores, MIN:MAX:PASSO ou V1,V2,….</source>
        <translation>%1: write the values, MIN:MAX:STEP or V1,V2,….</translation>
    </message>
    <message>
        <source>%1: o valor na janela, &apos;%2&apos;, não é um número; corrija-o na janela ou marque &quot;varia&quot;.</source>
        <translation>%1: the value in the window, &apos;%2&apos;, is not a number; correct it in the window or check &quot;varies&quot;.</translation>
    </message>
    <message>
        <source>%1: marque ao menos um resultado.</source>
        <translation>%1: check at least one result.</translation>
    </message>
    <message>
        <source>%1: escolha a pasta onde gravar os arquivos.</source>
        <translation>%1: choose the folder to write the files into.</translation>
    </message>
    <message>
        <source>%1: uma unidade não leva vírgula.</source>
        <translation>%1: a unit takes no comma.</translation>
    </message>
    <message>
        <source>%1: os dados que variam formam só %2 variantes diferentes; peça menos variantes ou varie mais dados.</source>
        <translation>%1: the inputs that vary make only %2 different variants; ask for fewer variants or vary more inputs.</translation>
    </message>
    <message>
        <source>Os arquivos dos exercícios não puderam ser feitos.</source>
        <translation>The files of the exercises could not be made.</translation>
    </message>
    <message>
        <source>1 variante gravada na pasta %1:</source>
        <translation>1 variant written in the folder %1:</translation>
    </message>
    <message>
        <source>%1 variantes gravadas na pasta %2:</source>
        <translation>%1 variants written in the folder %2:</translation>
    </message>
    <message>
        <source>Tít&amp;ulo:</source>
        <translation>Tit&amp;le:</translation>
    </message>
    <message>
        <source>Unidade de força:</source>
        <translation>Force unit:</translation>
    </message>
    <message>
        <source>A palavra escrita depois de cada força (N, kN); vazia: nenhuma.</source>
        <translation>The word written after each force (N, kN); empty: none.</translation>
    </message>
</context>
<context>
    <name>resmat::FaultBoundary</name>
    <message>
        <source>Erro interno: %1</source>
        <translation>Internal error: %1</translation>
    </message>
</context>
<context>
    <name>resmat::FigureSaver</name>
    <message>
        <source>Imagem PNG, tamanho da janela (*.png)</source>
        <translation>PNG image, the window&apos;s size (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, o dobro do tamanho (*.png)</source>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, o quádruplo do tamanho (*.png)</source>
        <translation>PNG image, four times the size (*.png)</translation>
    </message>
    <message>
        <source>Desenho SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Salvar figura</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>Salvar figura…</source>
        <translation>Save figure…</translation>
    </message>
    <message>
        <source>figura.png</source>
        <translation>figure.png</translation>
    </message>
</context>
<context>
    <name>resmat::ResultCopier</name>
    <message>
        <source>Copiar resultados</source>
        <translation>Copy results</translation>
    </message>
</context>
<context>
    <name>resmat::WorkingLink</name>
    <message>
        <source>&amp;Passo a passo</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>Como os resultados foram calculados, passo a passo, com os seus números.</source>
        <translation>How the results were calculated, step by step, with your numbers.</translation>
    </message>
    <message>
        <source>Como foi calculado?</source>
        <translation>How was this calculated?</translation>
    </message>
    <message>
        <source>Passo a passo</source>
        <translation>Step by step</translation>
    </message>
</context>
<context>
    <name>resmat::WorkingWindow</name>
    <message>
        <source>Passo a passo</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nada calculado ainda: o passo a passo mostra como se chegou aos resultados de &quot;Calcular&quot;.</source>
        <translation>Nothing calculated yet: the steps show how the results of &quot;Calculate&quot; were reached.</translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Dado</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Esta calculadora ainda não mostra o passo a passo.</source>
        <translation>This calculator does not show its steps yet.</translation>
    </message>
    <message>
        <source>&amp;Salvar memorial…</source>
        <translation>&amp;Save calculation report…</translation>
    </message>
    <message>
        <source>Grava o memorial de cálculo destes resultados: HTML, PDF, LaTeX ou texto.</source>
        <translation>Writes the calculation report of these results: HTML, PDF, LaTeX or text.</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Página HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>LaTeX (*.tex)</source>
        <translation>LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>memorial.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>Salvar memorial</source>
        <translation>Save calculation report</translation>
    </message>
</context>
<context>
    <name>thinwall::FileNameDialog</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nome Incorreto</source>
        <translation>Wrong Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>thinwall::MainWindow</name>
    <message>
        <source>Seção</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Área setorial ω</source>
        <translation>Sectorial area ω</translation>
    </message>
    <message>
        <source>YG</source>
        <translation>YG</translation>
    </message>
    <message>
        <source>XG</source>
        <translation>XG</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Iy</source>
        <translation>Iy</translation>
    </message>
    <message>
        <source>Iz</source>
        <translation>Iz</translation>
    </message>
    <message>
        <source>Iyz</source>
        <translation>Iyz</translation>
    </message>
    <message>
        <source>It</source>
        <translation>It</translation>
    </message>
    <message>
        <source>imin</source>
        <translation>imin</translation>
    </message>
    <message>
        <source>Mt</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Cw</source>
        <translation>Cw</translation>
    </message>
    <message>
        <source>ey</source>
        <translation>ey</translation>
    </message>
    <message>
        <source>ez</source>
        <translation>ez</translation>
    </message>
    <message>
        <source>Seções de paredes delgadas</source>
        <translation>Thin-walled sections</translation>
    </message>
    <message>
        <source>Número de trechos </source>
        <translation>Number of segments </translation>
    </message>
    <message>
        <source>Geometria da seção</source>
        <translation>Section geometry</translation>
    </message>
    <message>
        <source>Tensões nos pontos</source>
        <translation>Stresses at the points</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ω nos pontos</source>
        <translation>ω at the points</translation>
    </message>
    <message>
        <source>Tensões máximas nos trechos</source>
        <translation>Maximum stresses in the segments</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Animação</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Projeto ResMat</source>
        <translation>ResMat Project</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Trecho</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>posição</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Nenhuma seção calculada.</source>
        <translation>No section calculated.</translation>
    </message>
    <message>
        <source>Preencha a tabela e pressione &quot;Calcular&quot;.</source>
        <translation>Fill in the table and press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>Nome do arquivo de dados da seção, que &quot;Abrir&quot; lê e &quot;Salvar&quot; grava.</source>
        <translation>Name of the section&apos;s data file, which &quot;Open&quot; reads and &quot;Save&quot; writes.</translation>
    </message>
    <message>
        <source>Força cortante horizontal Vy (na direção X), aplicada na linha Y = Coord. Y.</source>
        <translation>Horizontal shear force Vy (along X), acting on the line Y = Coord. Y.</translation>
    </message>
    <message>
        <source>Coordenada Y da linha de ação da força Vy.</source>
        <translation>Y coordinate of the line of action of the force Vy.</translation>
    </message>
    <message>
        <source>Força cortante vertical Vx (na direção Y), aplicada na linha X = Coord. X; suas tensões são as Tf(Vz).</source>
        <translation>Vertical shear force Vx (along Y), acting on the line X = Coord. X; its stresses are the Tf(Vz).</translation>
    </message>
    <message>
        <source>Coordenada X da linha de ação da força Vx.</source>
        <translation>X coordinate of the line of action of the force Vx.</translation>
    </message>
    <message>
        <source>Número do trecho: o seu lugar na seção, de 1 até o número de trechos.</source>
        <translation>Segment number: its place in the section, from 1 to the number of segments.</translation>
    </message>
    <message>
        <source>Número do nó onde o trecho começa; trechos ligados têm o mesmo número no nó comum.</source>
        <translation>Number of the node where the segment starts; joined segments have the same number at their common node.</translation>
    </message>
    <message>
        <source>Número do nó onde o trecho termina.</source>
        <translation>Number of the node where the segment ends.</translation>
    </message>
    <message>
        <source>Coordenada X do início do trecho.</source>
        <translation>X coordinate of the segment&apos;s start.</translation>
    </message>
    <message>
        <source>Coordenada Y do início do trecho.</source>
        <translation>Y coordinate of the segment&apos;s start.</translation>
    </message>
    <message>
        <source>Coordenada X do fim do trecho.</source>
        <translation>X coordinate of the segment&apos;s end.</translation>
    </message>
    <message>
        <source>Coordenada Y do fim do trecho.</source>
        <translation>Y coordinate of the segment&apos;s end.</translation>
    </message>
    <message>
        <source>&apos;s&apos; se o nó inicial do trecho é uma borda livre, &apos;n&apos; se o trecho continua o anterior; fica no arquivo, e o cálculo acha as ligações pelos números dos nós.</source>
        <translation>&apos;s&apos; when the segment&apos;s start node is a free edge, &apos;n&apos; when the segment continues the one before; it stays in the file, and the calculation finds the joints by the node numbers.</translation>
    </message>
    <message>
        <source>Coordenada X do centro do arco (qualquer número num trecho reto).</source>
        <translation>X coordinate of the arc&apos;s centre (any number for a straight segment).</translation>
    </message>
    <message>
        <source>Coordenada Y do centro do arco (qualquer número num trecho reto).</source>
        <translation>Y coordinate of the arc&apos;s centre (any number for a straight segment).</translation>
    </message>
    <message>
        <source>Tipo do trecho: &apos;c&apos; arco de circunferência em torno de (Xo, Yo), &apos;r&apos; reta.</source>
        <translation>Kind of segment: &apos;c&apos; a circular arc about (Xo, Yo), &apos;r&apos; straight.</translation>
    </message>
    <message>
        <source>Espessura da parede do trecho.</source>
        <translation>Wall thickness of the segment.</translation>
    </message>
    <message>
        <source>Número de trechos da seção: as linhas da tabela que o cálculo lê.</source>
        <translation>Number of segments of the section: the rows of the table the calculation reads.</translation>
    </message>
    <message>
        <source>Tensões de cisalhamento</source>
        <translation>Shear stresses</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>Coordenada Y do centro de gravidade (C.G.) da seção.</source>
        <translation>Y coordinate of the section&apos;s centre of gravity (C.G.).</translation>
    </message>
    <message>
        <source>Coordenada X do centro de gravidade (C.G.) da seção.</source>
        <translation>X coordinate of the section&apos;s centre of gravity (C.G.).</translation>
    </message>
    <message>
        <source>Área da seção: a soma de espessura vezes comprimento dos trechos.</source>
        <translation>Area of the section: the sum of thickness times length of the segments.</translation>
    </message>
    <message>
        <source>Momento de inércia em torno do eixo horizontal pelo C.G.: ∫(Y − YG)² dA.</source>
        <translation>Second moment of area about the horizontal axis through the C.G.: ∫(Y − YG)² dA.</translation>
    </message>
    <message>
        <source>Momento de inércia em torno do eixo vertical pelo C.G.: ∫(X − XG)² dA.</source>
        <translation>Second moment of area about the vertical axis through the C.G.: ∫(X − XG)² dA.</translation>
    </message>
    <message>
        <source>Produto de inércia em relação ao C.G.: ∫(X − XG)(Y − YG) dA.</source>
        <translation>Product of inertia about the C.G.: ∫(X − XG)(Y − YG) dA.</translation>
    </message>
    <message>
        <source>Constante de torção: a soma de e³·L/3 dos trechos.</source>
        <translation>Torsion constant: the sum of e³·L/3 of the segments.</translation>
    </message>
    <message>
        <source>Raio de giração mínimo: √(I2 / Área).</source>
        <translation>Smallest radius of gyration: √(I2 / Area).</translation>
    </message>
    <message>
        <source>Momento de torção das duas cargas em torno do centro de cisalhamento (C.C.), em módulo.</source>
        <translation>Torsion moment of both loads about the shear centre (S.C.), as a magnitude.</translation>
    </message>
    <message>
        <source>Momento principal de inércia máximo, em torno do eixo principal 1.</source>
        <translation>Largest principal second moment of area, about principal axis 1.</translation>
    </message>
    <message>
        <source>Momento principal de inércia mínimo, em torno do eixo principal 2.</source>
        <translation>Smallest principal second moment of area, about principal axis 2.</translation>
    </message>
    <message>
        <source>Ângulo (graus) do eixo principal 1 a partir do eixo X, no sentido anti-horário.</source>
        <translation>Angle (degrees) of principal axis 1 from the X axis, counterclockwise.</translation>
    </message>
    <message>
        <source>Constante de empenamento: ∫ω² dA, com ω em torno do C.C.</source>
        <translation>Warping constant: ∫ω² dA, with ω about the S.C.</translation>
    </message>
    <message>
        <source>ey = YG − Y do C.C.: a distância do C.G. ao centro de cisalhamento ao longo do eixo z do desenho (vertical, positivo para baixo).</source>
        <translation>ey = YG − the S.C.&apos;s Y: the distance from the C.G. to the shear centre along the drawing&apos;s z axis (vertical, positive downwards).</translation>
    </message>
    <message>
        <source>ez = XG − X do C.C.: a distância do C.G. ao centro de cisalhamento ao longo do eixo y do desenho (horizontal, positivo para a esquerda).</source>
        <translation>ez = XG − the S.C.&apos;s X: the distance from the C.G. to the shear centre along the drawing&apos;s y axis (horizontal, positive to the left).</translation>
    </message>
    <message>
        <source>Número do nó.</source>
        <translation>Node number.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento no nó devida à carga horizontal Vy, em módulo.</source>
        <translation>Shear stress at the node from the horizontal load Vy, as a magnitude.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento no nó devida à carga vertical Vx, em módulo.</source>
        <translation>Shear stress at the node from the vertical load Vx, as a magnitude.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento de torção no nó: Mt·e/It, em módulo.</source>
        <translation>Torsion shear stress at the node: Mt·e/It, as a magnitude.</translation>
    </message>
    <message>
        <source>Coordenada setorial ω no nó, em torno do C.C., com ∫ω dA = 0.</source>
        <translation>Sectorial coordinate ω at the node, about the S.C., with ∫ω dA = 0.</translation>
    </message>
    <message>
        <source>Número do trecho.</source>
        <translation>Segment number.</translation>
    </message>
    <message>
        <source>A maior tensão de cisalhamento |τ| ao longo do trecho, das duas cargas juntas (sem a torção).</source>
        <translation>Largest shear stress |τ| along the segment, from both loads together (torsion left out).</translation>
    </message>
    <message>
        <source>Distância do nó inicial, ao longo da linha média, onde τmax é atingida.</source>
        <translation>Distance from the start node, along the centre line, where τmax is reached.</translation>
    </message>
    <message>
        <source>C.C. a partir do C.G.: ey no eixo z, ez no eixo y</source>
        <translation>S.C. from the C.G.: ey along axis z, ez along axis y</translation>
    </message>
    <message>
        <source>Abrir arquivo de seção</source>
        <translation>Open section file</translation>
    </message>
    <message>
        <source>Arquivos de texto (*.txt);;Todos os arquivos (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Modelo…</source>
        <translation>Template…</translation>
    </message>
    <message>
        <source>Uma seção padrão a partir de suas medidas</source>
        <translation>A standard section from its dimensions</translation>
    </message>
    <message>
        <source>Número de trechos</source>
        <translation>Number of segments</translation>
    </message>
    <message>
        <source>Trecho, início, fim, Xi, Yi, Xf, Yf, pos., Xo, Yo, tipo, e</source>
        <translation>Segment, start, end, Xi, Yi, Xf, Yf, pos., Xo, Yo, type, e</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Trecho %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Salvar memorial…</source>
        <translation>Save calculation report…</translation>
    </message>
    <message>
        <source>Grava o memorial de cálculo da seção: dados, desenho, resultados, diagramas e tabelas, em HTML, PDF, LaTeX ou texto.</source>
        <translation>Writes the section&apos;s calculation report: inputs, drawing, results, diagrams and tables, as HTML, PDF, LaTeX or text.</translation>
    </message>
    <message>
        <source>memorial.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>Salvar memorial</source>
        <translation>Save calculation report</translation>
    </message>
    <message>
        <source>Exercícios…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Gera uma lista de exercícios desta seção com as cargas variando: folha, gabarito com a resolução, questionário Moodle e CSV.</source>
        <translation>Makes a set of exercises on this section with the loads varying: sheet, answer key with the working, Moodle quiz and CSV.</translation>
    </message>
</context>
<context>
    <name>thinwall::TemplateDialog</name>
    <message>
        <source>Modelo de seção</source>
        <translation>Section template</translation>
    </message>
    <message>
        <source>&amp;Modelo</source>
        <translation>&amp;Template</translation>
    </message>
    <message>
        <source>&amp;Preencher a tabela</source>
        <translation>&amp;Fill in the table</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>triax::CalculatorWindow</name>
    <message>
        <source>Sigma 1</source>
        <translation>Sigma 1</translation>
    </message>
    <message>
        <source>Sigma 2</source>
        <translation>Sigma 2</translation>
    </message>
    <message>
        <source>Sigma 3</source>
        <translation>Sigma 3</translation>
    </message>
    <message>
        <source>cx</source>
        <translation>cx</translation>
    </message>
    <message>
        <source>cy</source>
        <translation>cy</translation>
    </message>
    <message>
        <source>cz</source>
        <translation>cz</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>Sigmax</source>
        <translation>Sigmax</translation>
    </message>
    <message>
        <source>Sigmay</source>
        <translation>Sigmay</translation>
    </message>
    <message>
        <source>Sigmaz</source>
        <translation>Sigmaz</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>J2</source>
        <translation>J2</translation>
    </message>
    <message>
        <source>J3</source>
        <translation>J3</translation>
    </message>
    <message>
        <source>Epsilon 1</source>
        <translation>Epsilon 1</translation>
    </message>
    <message>
        <source>Epsilon 2</source>
        <translation>Epsilon 2</translation>
    </message>
    <message>
        <source>Epsilon 3</source>
        <translation>Epsilon 3</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Gama</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Componentes do vetor normal ao plano dado</source>
        <translation>Components of the vector normal to the given plane</translation>
    </message>
    <message>
        <source>Tensões principais e suas direções</source>
        <translation>Principal stresses and their directions</translation>
    </message>
    <message>
        <source>Tensões Desviadoras</source>
        <translation>Deviatoric Stresses</translation>
    </message>
    <message>
        <source>Tensões no plano dado</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Tensões octaédricas</source>
        <translation>Octahedral stresses</translation>
    </message>
    <message>
        <source>Invariantes das Tensões</source>
        <translation>Stress Invariants</translation>
    </message>
    <message>
        <source>Invariantes das Tensões Desviadoras</source>
        <translation>Deviatoric Stress Invariants</translation>
    </message>
    <message>
        <source>Componentes do versor normal ao plano dado</source>
        <translation>Components of the unit normal to the given plane</translation>
    </message>
    <message>
        <source> Componentes do versor tangente ao plano dado</source>
        <translation>Components of the unit tangent to the given plane</translation>
    </message>
    <message>
        <source>Deformações principais e suas direções</source>
        <translation>Principal strains and their directions</translation>
    </message>
    <message>
        <source>Deformações no plano dado</source>
        <translation>Strains on the given plane</translation>
    </message>
    <message>
        <source>Deformações octaédricas</source>
        <translation>Octahedral strains</translation>
    </message>
    <message>
        <source>Invariantes das Deformações</source>
        <translation>Strain Invariants</translation>
    </message>
    <message>
        <source>Estado triplo de tensão</source>
        <translation>Triaxial state of stress</translation>
    </message>
    <message>
        <source>Estado triplo de deformação</source>
        <translation>Triaxial state of strain</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Dados de entrada </source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>von Mises</source>
        <translation>von Mises</translation>
    </message>
    <message>
        <source>Tresca</source>
        <translation>Tresca</translation>
    </message>
    <message>
        <source>Tensão tangencial máxima absoluta</source>
        <translation>Absolute maximum shear stress</translation>
    </message>
    <message>
        <source>Tensões equivalentes</source>
        <translation>Equivalent stresses</translation>
    </message>
    <message>
        <source>Fatores de segurança (escoamento)</source>
        <translation>Safety factors (yield)</translation>
    </message>
    <message>
        <source>Tensão normal na direção x (tração positiva).</source>
        <translation>Normal stress along x (tension positive).</translation>
    </message>
    <message>
        <source>Tensão normal na direção y (tração positiva).</source>
        <translation>Normal stress along y (tension positive).</translation>
    </message>
    <message>
        <source>Tensão normal na direção z (tração positiva).</source>
        <translation>Normal stress along z (tension positive).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento das faces x e y (τxy = τyx).</source>
        <translation>Shear stress of the x and y faces (τxy = τyx).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento das faces y e z (τyz = τzy).</source>
        <translation>Shear stress of the y and z faces (τyz = τzy).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento das faces z e x (τzx = τxz).</source>
        <translation>Shear stress of the z and x faces (τzx = τxz).</translation>
    </message>
    <message>
        <source>Ângulo (graus) entre a normal do plano dado e a direção principal 1, a de Sigma 1; dê os ângulos ou o vetor normal, não ambos.</source>
        <translation>Angle (degrees) between the given plane&apos;s normal and principal direction 1, that of Sigma 1; give the angles or the normal vector, not both.</translation>
    </message>
    <message>
        <source>Ângulo (graus) entre a normal do plano dado e a direção principal 2, a de Sigma 2; dê os ângulos ou o vetor normal, não ambos.</source>
        <translation>Angle (degrees) between the given plane&apos;s normal and principal direction 2, that of Sigma 2; give the angles or the normal vector, not both.</translation>
    </message>
    <message>
        <source>Ângulo (graus) entre a normal do plano dado e a direção principal 3, a de Sigma 3; dê os ângulos ou o vetor normal, não ambos.</source>
        <translation>Angle (degrees) between the given plane&apos;s normal and principal direction 3, that of Sigma 3; give the angles or the normal vector, not both.</translation>
    </message>
    <message>
        <source>Componente x do vetor normal ao plano dado, usado quando os três ângulos são zero.</source>
        <translation>x component of the vector normal to the given plane, used when the three angles are zero.</translation>
    </message>
    <message>
        <source>Componente y do vetor normal ao plano dado, usado quando os três ângulos são zero.</source>
        <translation>y component of the vector normal to the given plane, used when the three angles are zero.</translation>
    </message>
    <message>
        <source>Componente z do vetor normal ao plano dado, usado quando os três ângulos são zero.</source>
        <translation>z component of the vector normal to the given plane, used when the three angles are zero.</translation>
    </message>
    <message>
        <source>Deformação normal na direção x.</source>
        <translation>Normal strain along x.</translation>
    </message>
    <message>
        <source>Deformação normal na direção y.</source>
        <translation>Normal strain along y.</translation>
    </message>
    <message>
        <source>Deformação normal na direção z.</source>
        <translation>Normal strain along z.</translation>
    </message>
    <message>
        <source>Distorção de engenharia γxy entre as direções x e y (o dobro da componente do tensor).</source>
        <translation>Engineering shear strain γxy between the x and y directions (twice the tensor component).</translation>
    </message>
    <message>
        <source>Distorção de engenharia γyz entre as direções y e z (o dobro da componente do tensor).</source>
        <translation>Engineering shear strain γyz between the y and z directions (twice the tensor component).</translation>
    </message>
    <message>
        <source>Distorção de engenharia γxz entre as direções x e z (o dobro da componente do tensor).</source>
        <translation>Engineering shear strain γxz between the x and z directions (twice the tensor component).</translation>
    </message>
    <message>
        <source>Componente x do versor normal ao plano dado.</source>
        <translation>x component of the unit normal to the given plane.</translation>
    </message>
    <message>
        <source>Componente y do versor normal ao plano dado.</source>
        <translation>y component of the unit normal to the given plane.</translation>
    </message>
    <message>
        <source>Componente z do versor normal ao plano dado.</source>
        <translation>z component of the unit normal to the given plane.</translation>
    </message>
    <message>
        <source>Componente x do versor tangente ao plano dado, perpendicular à normal: a direção da distorção Gama.</source>
        <translation>x component of the unit tangent to the given plane, perpendicular to the normal: the direction of the shear strain Gamma.</translation>
    </message>
    <message>
        <source>Componente y do versor tangente ao plano dado, perpendicular à normal: a direção da distorção Gama.</source>
        <translation>y component of the unit tangent to the given plane, perpendicular to the normal: the direction of the shear strain Gamma.</translation>
    </message>
    <message>
        <source>Componente z do versor tangente ao plano dado, perpendicular à normal: a direção da distorção Gama.</source>
        <translation>z component of the unit tangent to the given plane, perpendicular to the normal: the direction of the shear strain Gamma.</translation>
    </message>
    <message>
        <source>Tensão principal σ1, a maior das três.</source>
        <translation>Principal stress σ1, the largest of the three.</translation>
    </message>
    <message>
        <source>Tensão principal σ2, a intermediária.</source>
        <translation>Principal stress σ2, the middle one.</translation>
    </message>
    <message>
        <source>Tensão principal σ3, a menor das três.</source>
        <translation>Principal stress σ3, the smallest of the three.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 1 com o eixo x.</source>
        <translation>Direction cosine of principal direction 1 with the x axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 1 com o eixo y.</source>
        <translation>Direction cosine of principal direction 1 with the y axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 1 com o eixo z.</source>
        <translation>Direction cosine of principal direction 1 with the z axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 2 com o eixo x.</source>
        <translation>Direction cosine of principal direction 2 with the x axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 2 com o eixo y.</source>
        <translation>Direction cosine of principal direction 2 with the y axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 2 com o eixo z.</source>
        <translation>Direction cosine of principal direction 2 with the z axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 3 com o eixo x.</source>
        <translation>Direction cosine of principal direction 3 with the x axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 3 com o eixo y.</source>
        <translation>Direction cosine of principal direction 3 with the y axis.</translation>
    </message>
    <message>
        <source>Cosseno diretor da direção principal 3 com o eixo z.</source>
        <translation>Direction cosine of principal direction 3 with the z axis.</translation>
    </message>
    <message>
        <source>Tensão normal no plano dado (tração positiva).</source>
        <translation>Normal stress on the given plane (tension positive).</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento no plano dado, em módulo.</source>
        <translation>Shear stress on the given plane, as a magnitude.</translation>
    </message>
    <message>
        <source>Tensão normal octaédrica: a média das tensões principais.</source>
        <translation>Octahedral normal stress: the mean of the principal stresses.</translation>
    </message>
    <message>
        <source>Tensão de cisalhamento octaédrica, nos planos igualmente inclinados sobre as três direções principais.</source>
        <translation>Octahedral shear stress, on the planes equally inclined to the three principal directions.</translation>
    </message>
    <message>
        <source>Primeiro invariante das tensões: σ1 + σ2 + σ3.</source>
        <translation>First stress invariant: σ1 + σ2 + σ3.</translation>
    </message>
    <message>
        <source>Segundo invariante das tensões: σ1·σ2 + σ2·σ3 + σ3·σ1.</source>
        <translation>Second stress invariant: σ1·σ2 + σ2·σ3 + σ3·σ1.</translation>
    </message>
    <message>
        <source>Terceiro invariante das tensões: σ1·σ2·σ3.</source>
        <translation>Third stress invariant: σ1·σ2·σ3.</translation>
    </message>
    <message>
        <source>Tensão desviadora normal na direção x: SigmaX menos a tensão média.</source>
        <translation>Deviatoric normal stress along x: SigmaX minus the mean stress.</translation>
    </message>
    <message>
        <source>Tensão desviadora normal na direção y: SigmaY menos a tensão média.</source>
        <translation>Deviatoric normal stress along y: SigmaY minus the mean stress.</translation>
    </message>
    <message>
        <source>Tensão desviadora normal na direção z: SigmaZ menos a tensão média.</source>
        <translation>Deviatoric normal stress along z: SigmaZ minus the mean stress.</translation>
    </message>
    <message>
        <source>Primeiro invariante das tensões desviadoras: a soma das três desviadoras normais, zero.</source>
        <translation>First invariant of the deviatoric stresses: the sum of the three deviatoric normal stresses, zero.</translation>
    </message>
    <message>
        <source>Segundo invariante das tensões desviadoras com o sinal de I2: sx·sy + sy·sz + sz·sx − τxy² − τyz² − τzx², zero ou negativo (muitos livros chamam de J2 o seu oposto).</source>
        <translation>Second invariant of the deviatoric stresses, signed as I2: sx·sy + sy·sz + sz·sx − τxy² − τyz² − τzx², zero or negative (many books call its opposite J2).</translation>
    </message>
    <message>
        <source>Terceiro invariante das tensões desviadoras: o determinante do tensor desviador.</source>
        <translation>Third invariant of the deviatoric stresses: the determinant of the deviatoric tensor.</translation>
    </message>
    <message>
        <source>Tensão equivalente de von Mises, das tensões principais.</source>
        <translation>Von Mises equivalent stress, from the principal stresses.</translation>
    </message>
    <message>
        <source>Tensão equivalente de Tresca: σ1 − σ3.</source>
        <translation>Tresca equivalent stress: σ1 − σ3.</translation>
    </message>
    <message>
        <source>A maior tensão de cisalhamento em qualquer plano: (σ1 − σ3)/2.</source>
        <translation>Largest shear stress on any plane: (σ1 − σ3)/2.</translation>
    </message>
    <message>
        <source>Fator de segurança de von Mises: a tensão de escoamento dividida pela tensão de von Mises.</source>
        <translation>Von Mises safety factor: the yield stress divided by the von Mises stress.</translation>
    </message>
    <message>
        <source>Fator de segurança de Tresca: a tensão de escoamento dividida pela tensão de Tresca.</source>
        <translation>Tresca safety factor: the yield stress divided by the Tresca stress.</translation>
    </message>
    <message>
        <source>Deformação principal ε1, a maior das três.</source>
        <translation>Principal strain ε1, the largest of the three.</translation>
    </message>
    <message>
        <source>Deformação principal ε2, a intermediária.</source>
        <translation>Principal strain ε2, the middle one.</translation>
    </message>
    <message>
        <source>Deformação principal ε3, a menor das três.</source>
        <translation>Principal strain ε3, the smallest of the three.</translation>
    </message>
    <message>
        <source>Deformação normal na direção da normal dada.</source>
        <translation>Normal strain along the given normal.</translation>
    </message>
    <message>
        <source>Distorção de engenharia entre a normal e a tangente dadas: 2·t·ε·n.</source>
        <translation>Engineering shear strain between the given normal and tangent: 2·t·ε·n.</translation>
    </message>
    <message>
        <source>Deformação normal octaédrica: a média das deformações principais.</source>
        <translation>Octahedral normal strain: the mean of the principal strains.</translation>
    </message>
    <message>
        <source>Distorção octaédrica (de engenharia), nos planos igualmente inclinados sobre as três direções principais.</source>
        <translation>Octahedral (engineering) shear strain, on the planes equally inclined to the three principal directions.</translation>
    </message>
    <message>
        <source>Primeiro invariante das deformações: ε1 + ε2 + ε3.</source>
        <translation>First strain invariant: ε1 + ε2 + ε3.</translation>
    </message>
    <message>
        <source>Segundo invariante das deformações: ε1·ε2 + ε2·ε3 + ε3·ε1.</source>
        <translation>Second strain invariant: ε1·ε2 + ε2·ε3 + ε3·ε1.</translation>
    </message>
    <message>
        <source>Terceiro invariante das deformações: ε1·ε2·ε3.</source>
        <translation>Third strain invariant: ε1·ε2·ε3.</translation>
    </message>
    <message>
        <source>Ângulos (graus) da normal do plano com as direções principais 1, 2, 3</source>
        <translation>Angles (degrees) of the plane&apos;s normal with the principal directions 1, 2, 3</translation>
    </message>
    <message>
        <source>Tensão de escoamento do material, opcional: com ela, os fatores de segurança.</source>
        <translation>Yield stress of the material, optional: with it, the safety factors.</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>Exercícios…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Gera uma folha de exercícios com variantes desta calculadora: folha, gabarito, questionário Moodle e tabela.</source>
        <translation>Makes a set of exercises with variants of this calculator: sheet, key, Moodle quiz and table.</translation>
    </message>
</context>
<context>
    <name>triax::MohrWindow</name>
    <message>
        <source>Nenhum cálculo concluído: clique em &quot;Calcular&quot;.</source>
        <translation>No calculation finished yet: click &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>Círculos de Mohr</source>
        <translation>Mohr&apos;s circles</translation>
    </message>
    <message>
        <source>&amp;Retornar</source>
        <translation>&amp;Return</translation>
    </message>
</context>
<context>
    <name>triax::OpeningWindow</name>
    <message>
        <source>Equipe ResMat</source>
        <translation>ResMat Team</translation>
    </message>
    <message>
        <source>Estado Triplo de Tensão</source>
        <translation>Triaxial State of Stress</translation>
    </message>
    <message>
        <source>Estado triplo de tensão: abertura</source>
        <translation>Triaxial state of stress: start</translation>
    </message>
    <message>
        <source>Estado Triplo de Deformação</source>
        <translation>Triaxial State of Strain</translation>
    </message>
    <message>
        <source>Estado triplo de deformação: abertura</source>
        <translation>Triaxial state of strain: start</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
</context>
</TS>
