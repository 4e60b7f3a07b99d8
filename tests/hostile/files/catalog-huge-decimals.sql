UPDATE _catalog_fields SET decimals = 1000000000 WHERE table_name = 'ASTKIND' AND name = 'cost';
