<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr">
<context>
    <name>cli</name>
    <message>
        <source>Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune commande donnée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;option %1 attend une valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur incorrecte pour %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les options %1 et %2 ne vont pas ensemble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument obligatoire absent : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de commande incorrecte (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langue des textes : fr ou en (sinon celle de LANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commandes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument inattendu : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir « %1 --help ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
