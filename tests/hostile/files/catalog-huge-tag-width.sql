UPDATE _catalog_tags SET parts = '[{"field":"life","strWidth":2147483648,"strDecimals":1}]' WHERE name = 'kindl';
